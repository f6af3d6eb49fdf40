#pragma once
// A player leaving the shown week: through the player menu's Remove (and the R key on his name) or the Players
// menu's Remove list; the list's first item removes every player (players/remove_all_players.h).

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// MnuPlayer_Click(1): the player whose header is the grid's current cell leaves the week; the selection's column
// is emptied and goes behind the named ones.
void RemoveCurrentPlayer(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);

// MnuPlayerRem_Click: 0 all players, 2 and up the player the item names (nothing when no column shows him); the
// separator and any index past the last item do nothing.
void RemoveListedPlayer(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index);

}  // namespace vd
