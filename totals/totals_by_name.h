#pragma once
// The current week's totals and the year to date in name order, each player keeping the place the ranked list
// shows him in.

#include "app/window/totals_list_fill.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The current week's totals or the year to date; any other view does nothing. Reads the places from the ranked
// view the list shows now.
void FillTotalsListByName(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowHooksRole> w,
                          TotalsListKindValue& Kind);

}  // namespace vd
