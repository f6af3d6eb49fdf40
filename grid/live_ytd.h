#pragma once
// The grid's side of a player's live year to date (store/year_to_date.h): what his column scores now, and his year to
// date as it would stand if the shown week were saved now.

#include "grid/week/week_scoring.h"
#include "store/year_to_date.h"

namespace vd {

class FrmVandreth;

// The grid's week values of a player column, against the grid's winners or those read before.
TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column);
TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column, const WeekWinners& winners);

// The live year to date of the player heading the column.
TeamsAndPoints LiveYtd(FrmVandreth& w, int column);

}  // namespace vd
