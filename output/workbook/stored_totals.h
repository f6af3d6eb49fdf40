#pragma once
// The workbooks' texts and marks from a player's stored WeekTotals values (store/stored_week_totals.h).

#include <string>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "store/stored_week_totals.h"

namespace vd {

// "Tms: " + teams + "      Pts: " + points and the like: the texts built from a player's stored values.
std::string YtdBaseValue(const StoredTotals& t);

// The lowest stored distance from 0 to 999 of the week, -1 when there is none or the tie breaker has no result.
double BestDistance(WindowRoles<WeekGridRole, WeekStateRole> w, int week);

}  // namespace vd
