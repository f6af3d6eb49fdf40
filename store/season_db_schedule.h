#pragma once
// Setting the selected week's games from the season's schedule file, which also sets the season's weeks and teams.

namespace vd {

class FrmVandreth;

// The selected week's games from the season's schedule file into the grid; the card's weeks and teams into
// the season.
void SetWeekGames(FrmVandreth& w);

}  // namespace vd
