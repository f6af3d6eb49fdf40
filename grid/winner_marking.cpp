/*
 * Recolours the picks of the selected game row against that row's winner, and rewrites the
 * week-score and year-to-date cells of the player columns. MarkCorrectPicks moves the grid's
 * cursor across every player column inside a GridSelfMoveScope, reads each cell's text and fore
 * colour, and lets PickColorFor choose the colour; afterwards it restores the focus rectangle and
 * EditCol and plays the winner sound. RefreshPlayerTotals loads the stored year to date and the
 * week's winners once, and WriteColumnTotals combines a column's week totals from the grid with
 * that player's stored figures.
 */
#include "grid/winner_marking.h"

#include "app/window/column_fit.h"
#include "app/window/grid_self_move.h"
#include "app/window/sound_cue.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/live_ytd.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_scoring.h"
#include "platform/dao/database.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/busy_pointer.h"
#include "platform/forms/combo_box.h"
#include "store/season_schema.h"

namespace vd {

int PickColorFor(const std::string& pick, const std::string& winner, int currentColor) {
  // With either text empty the cell returns to the default colour, so clearing a winner also
  // unmarks the picks in its row.
  if (pick.empty() || winner.empty()) return DefaultForeColor;
  if (CorrectPick(pick, winner)) return CorrectPickColor;
  // A wrong pick that still shows CorrectPickColor drops back to the default; any other colour the
  // cell has is kept as it is.
  return currentColor == CorrectPickColor ? DefaultForeColor : currentColor;
}

void NoteCellChange(WeekStateRole& w, bool changed) {
  if (changed) w.SetWeekDirty(1);
  if (w.WeekDirty() == 1) w.SetWeekDirty(1);
}

namespace {

void WriteColumnTotals(WeekGridRole& w, int col, const LiveYearToDate& stored, const WeekWinners& winners) {
  vb::FlexGrid& g = w.FlexGrid;
  const TeamsAndPoints week = GridWeekTotals(w, col, winners);
  g.SetTextMatrix(WeekScoreRow, col,
                  WeekScoreText(week.Teams, week.Points, static_cast<int>(w.WeekScoreTemplate.size())));
  // The header cell names the player whose stored total is combined with this week's live teams
  // and points.
  const TeamsAndPoints ytd = stored.Live(g.TextMatrix(HeaderRow, col), week);
  g.SetTextMatrix(YtdRow, col, YtdText(ytd.Teams, ytd.Points, ColumnFit(w, col)));
}

}  // namespace

// The cursor crosses the row column by column, so the cell handlers stand aside meanwhile.
void MarkCorrectPicks(WindowRoles<WeekGridRole, WeekStateRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetFocusRect(vb::flex::FocusRect::None);
  {
    const GridSelfMoveScope quiet(w);
    // The winner is read once, before the loop moves the column; SetCol leaves the row where it
    // is, so every Text() below reads the same row.
    const std::string winner = g.TextMatrix(g.RowSel(), WinnerColumn);
    for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
      g.SetCol(c);
      const vb::Color own = g.CellForeColor();
      // An unset colour counts as the default, so a cell already shown in the default colour is
      // not written again.
      const vb::Color shown = own == vb::NoColor ? DefaultForeColor : own;
      const int color = PickColorFor(g.Text(), winner, shown);
      if (color != shown) g.SetCellForeColor(color);
    }
  }
  g.SetFocusRect(vb::flex::FocusRect::Heavy);
  g.SetCol(w.EditCol);
  g.SetColSel(w.EditCol);
  SoundCue(w, WinnerSound);
}

// Writes only rows 1 and 2 of player columns; the cursor and the selection stay where they are.
void RefreshPlayerTotals(WindowRoles<WeekGridRole, WeekStateRole> w, TotalsScope Scope) {
  vb::FlexGrid& g = w.FlexGrid;
  const int week = WeekOfListText(w.CmbWeek.Text());
  if (Scope == TotalsScope::SelectedColumnOnly) {
    const int col = g.ColSel();
    // Columns left of the players carry no totals, so nothing is written for them.
    if (col < FirstPlayerColumn) return;
    const LiveYearToDate stored(w.SeasonDb.get(), week, g.TextMatrix(HeaderRow, col));
    WriteColumnTotals(w, col, stored, WeekWinners(GridCells(w.FlexGrid)));
    return;
  }
  // The hourglass shows only above 29 columns; the stored figures and the winners are built once
  // and shared by every column.
  const vb::BusyPointer pointer(g.Cols() > HourglassColumns);
  const LiveYearToDate stored(w.SeasonDb.get(), week);
  const WeekWinners winners(GridCells(w.FlexGrid));
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c)
    if (!g.TextMatrix(HeaderRow, c).empty()) WriteColumnTotals(w, c, stored, winners);
}

}  // namespace vd
