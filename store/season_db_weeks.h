#pragma once
// Growing the open season by whole weeks.

namespace vd {

class FrmVandreth;

// Adds WeeksToAdd weeks behind the last week table of SeasonDb, with their WeekTotals columns.
void AddSeasonWeeks(FrmVandreth& w);

}  // namespace vd
