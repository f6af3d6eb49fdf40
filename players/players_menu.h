#pragma once
// The Players menu prepared each time its title is clicked: its items enabled by the week's and the season's
// players, its Add and Remove lists rebuilt, the player count shown.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// MnuAllPlayers_Click: nothing when the edit in progress cannot be ended.
void PreparePlayersMenu(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
