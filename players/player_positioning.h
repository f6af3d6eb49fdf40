#pragma once
// Position Players By: the player columns put in a PlayerOrder (the player menu's MnuOrder, the Players menu's
// MnuPlayerPos, and the week store's automatic positioning after a save or a load), and the player menu's Current
// Players, which moves one player's column to the clicked one.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// MnuOrder_Click: a changed week is saved first (asked unless "Auto" is on); then the columns follow the order read
// from WeekTotals, or, for OrderBlankPicks, the columns without a first pick lead. The redraw is left as it is.
void PositionPlayersBy(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                       int PlayerOrder);

// MnuPlayers_Click: while the player menu is up, the player of an unchecked item moves to the clicked column.
void MovePlayerToClickedColumn(WindowRoles<WeekGridRole, MailboxRole, MenusRole> w, int Index);

}  // namespace vd
