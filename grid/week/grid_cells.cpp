/*
 * Reads the week grid's texts through the flex grid's TextMatrix, both as a cell reader for the
 * scoring and as tests of one row's team cells.
 */
#include "grid/week/grid_cells.h"

#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"

namespace vd {

CellText GridCells(const vb::FlexGrid& g) {
  // The lambda keeps a reference to g, so the grid must outlive the reader it returns.
  return [&g](int row, int col) { return g.TextMatrix(row, col); };
}

bool GridHasGames(const vb::FlexGrid& g) { return WeekHasGames(GridCells(g)); }

bool RowHasTeam(const vb::FlexGrid& g, int row) {
  return !g.TextMatrix(row, VisitorColumn).empty() || !g.TextMatrix(row, HomeColumn).empty();
}

bool RowHasBothTeams(const vb::FlexGrid& g, int row) {
  return !g.TextMatrix(row, VisitorColumn).empty() && !g.TextMatrix(row, HomeColumn).empty();
}

}  // namespace vd
