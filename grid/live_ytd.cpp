#include "grid/live_ytd.h"

#include "app/window/main_window.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_scoring.h"
#include "store/season_schema.h"

namespace vd {

TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column) {
  return GridWeekTotals(w, column, WeekWinners(GridCells(w.FlexGrid)));
}

TeamsAndPoints GridWeekTotals(const FrmVandreth& w, int column, const WeekWinners& winners) {
  const vb::FlexGrid& g = w.FlexGrid;
  const auto cell = [&g](int row, int col) -> const std::string& { return g.TextMatrix(row, col); };
  const ColumnScore score = ScoreColumnOf(cell, column, winners);
  return {score.teams, score.points};
}

TeamsAndPoints LiveYtd(FrmVandreth& w, int column) {
  const std::string player = w.FlexGrid.TextMatrix(HeaderRow, column);
  const LiveYearToDate stored(w.SeasonDb.get(), WeekOfListText(w.CmbWeek.Text()), player);
  return stored.Live(player, GridWeekTotals(w, column));
}

}  // namespace vd
