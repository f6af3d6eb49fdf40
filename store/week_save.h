#pragma once
// Saving the grid into its week table and each player's week into WeekTotals, in one transaction.

#include "app/window/mailbox_role.h"
#include "app/window/save_load_mode.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

class WeekStore;

namespace weekstore {

// The save of SaveLoadWeek's modes 0, 3 and 9 to 12.
void SaveWeek(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, WeekStore& store,
              SaveLoadMode mode);

}  // namespace weekstore
}  // namespace vd
