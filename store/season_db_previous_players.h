#pragma once
// Carrying the players of the season left into a new season.

namespace vd {

class FrmVandreth;

// The previous season's players (PreviousSeasonFile) into the new season's WeekTotals (SeasonFileArg), which
// SeasonDb holds open.
void CopyPreviousPlayers(FrmVandreth& w);

}  // namespace vd
