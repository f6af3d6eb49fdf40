#pragma once
// The grid's side of a player's live year to date (store/year_to_date.h): what his column scores now, and his year to
// date as it would stand if the shown week were saved now.

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "grid/week/week_scoring.h"
#include "store/year_to_date.h"

namespace vd {

// The grid's week values of a player column, against the grid's winners or those read before.
TeamsAndPoints GridWeekTotals(const WeekGridRole& w, int column);
TeamsAndPoints GridWeekTotals(const WeekGridRole& w, int column, const WeekWinners& winners);

// The live year to date of the player heading the column.
TeamsAndPoints LiveYtd(WindowRoles<WeekGridRole, WeekStateRole> w, int column);

}  // namespace vd
