#pragma once
// The week grid's texts read from the flex grid: as the scoring takes them, and the teams a game row holds.

#include "grid/week/week_scoring.h"

namespace vb {
class FlexGrid;
}

namespace vd {

// The grid's cells, as the week's scoring reads them.
CellText GridCells(const vb::FlexGrid& g);
// WeekHasGames of the grid: its first game row has both teams.
bool GridHasGames(const vb::FlexGrid& g);
// The row's visitor or home cell is filled.
bool RowHasTeam(const vb::FlexGrid& g, int row);
// The row's visitor and home cells are both filled.
bool RowHasBothTeams(const vb::FlexGrid& g, int row);

}  // namespace vd
