#pragma once
// Players joining the shown week: one new or returning player (SaveLoadWeek mode 5), or every season player who is
// not in it (mode 4). Each is "On" with a field in the week and the week's teams and points at 0.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

namespace weekstore {

// The player named by the EditCell's header; the free columns go behind the named ones afterwards.
void AddPlayerField(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowHooksRole> w);
// Every absent player, by name, into the next free column from column 3 on; the week table left as a rebuild leaves it.
void AddOffPlayers(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace weekstore
}  // namespace vd
