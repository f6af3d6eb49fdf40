#pragma once
// Every player taken out of the shown week (Players > Remove > All Players): the week table without player fields
// and the week backed out of each one's totals, then, when the user chooses so, every player gone from the season.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// MnuPlayerRem_Click(0). The week and the season are each changed whole or not at all; a failure is reported and
// leaves the window enabled with the normal pointer.
void RemoveAllPlayers(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
