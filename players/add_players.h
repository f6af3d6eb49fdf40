#pragma once
// Adding season players who are not in the week: one named by its Add list item, or all of them (item 0), from the
// Players menu's Add list (MnuPlayerAdd) or the player menu's (MnuAdd).

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

enum class AddList { PlayersMenu, PlayerPopup };

// MnuPlayerAdd_Click and MnuAdd_Click. The picks import's call leaves the redraw off: the item before the last of
// the Players menu's list then carries "!".
void AddListedPlayers(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole> w, AddList list,
                      int Index);

}  // namespace vd
