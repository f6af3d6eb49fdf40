/*
 * Scores a player's grid column for the shown week and combines that score with the season's
 * stored year-to-date figures. The two-argument GridWeekTotals works out the week's winners from
 * the grid, then hands on to the three-argument form, which callers use when they already have the
 * winners.
 */
#include "grid/live_ytd.h"

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_scoring.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "store/season_schema.h"

namespace vd {

TeamsAndPoints GridWeekTotals(const WeekGridRole& w, int column) {
  return GridWeekTotals(w, column, WeekWinners(GridCells(w.FlexGrid)));
}

TeamsAndPoints GridWeekTotals(const WeekGridRole& w, int column, const WeekWinners& winners) {
  const vb::FlexGrid& g = w.FlexGrid;
  // ScoreColumnOf reads the grid's cells through this accessor, which returns references into the
  // grid.
  const auto cell = [&g](int row, int col) -> const std::string& { return g.TextMatrix(row, col); };
  // Of the column's score, only the teams and points are passed on.
  const ColumnScore score = ScoreColumnOf(cell, column, winners);
  return {score.teams, score.points};
}

TeamsAndPoints LiveYtd(WindowRoles<WeekGridRole, WeekStateRole> w, int column) {
  const std::string player = w.FlexGrid.TextMatrix(HeaderRow, column);
  // The stored figures are found by the week number taken from the week list and by the player's
  // header name.
  const LiveYearToDate stored(w.SeasonDb.get(), WeekOfListText(w.CmbWeek.Text()), player);
  return stored.Live(player, GridWeekTotals(w, column));
}

}  // namespace vd
