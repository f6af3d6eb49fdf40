#pragma once
// Loading a week into the grid: its fields in column order, the picks padded and coloured, the players' totals.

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

// The load of SaveLoadWeek's modes 1, 6 and 8.
void LoadWeek(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w, WeekStore& store,
              SaveLoadMode mode);

}  // namespace weekstore
}  // namespace vd
