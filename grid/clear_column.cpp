#include "grid/clear_column.h"

#include <string>

#include "app/window/grid_self_move.h"
#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_helpers.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/row_highlight.h"
#include "grid/week/cell_text.h"
#include "grid/editor_commits.h"
#include "grid/week/grid_cells.h"
#include "grid/winner_marking.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "store/season_schema.h"
#include "store/week_store_steps.h"

namespace vd {

namespace {

// Empties a cell and puts its text back to black; the cursor visits it for its colour.
void EmptyCell(vb::FlexGrid& g, int row, int col) {
  g.SetTextMatrix(row, col, "");
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellForeColor(DefaultForeColor);
}

// The column the highlight is measured against: Home for Visitor, Visitor for Home, the first player's for Winner.
int ComparisonColumn(int col) {
  if (col == VisitorColumn) return HomeColumn;
  if (col == HomeColumn) return VisitorColumn;
  return FirstPlayerColumn;
}

// Without teams left in the cleared column's partner, the highlighted row has nothing to follow.
void DropHighlightForClear(WeekGridRole& w, int col) {
  const vb::FlexGrid& g = w.FlexGrid;
  if (!w.RowHighlightOn() || !g.TextMatrix(FirstGameRow, ComparisonColumn(col)).empty()) return;
  if (col == WinnerColumn && RowHasTeam(g, FirstGameRow)) return;
  const int lit = HighlightedRow(w);
  if (lit >= 0) RemoveRowHighlight(w, lit);
}

// A pick of the cleared team (by its team key, as a pick is scored) goes; a guess goes once the first game has
// no team left.
void ClearRowOfPlayers(WeekGridRole& w, int row, int col, const std::string& team) {
  vb::FlexGrid& g = w.FlexGrid;
  const bool teamColumn = col == VisitorColumn || col == HomeColumn;
  for (int p = FirstPlayerColumn; p < g.Cols(); ++p) {
    const std::string& cell = g.TextMatrix(row, p);
    const bool guessGoes = row == g.Rows() - 1 && !RowHasTeam(g, FirstGameRow);
    const bool pickGoes = teamColumn && IsGameRow(row) && SameTeam(cell, team);
    if (guessGoes || pickGoes) g.SetTextMatrix(row, p, "");
    g.SetRow(row);
    g.SetCol(p);
    g.SetCellForeColor(DefaultForeColor);
  }
}

// A week never saved has nothing to undo once its games are gone.
void ForgetChangesOfUnsavedWeek(WindowRoles<WeekGridRole, WeekStateRole> w) {
  if (w.WeekDirty() != 1 || RowHasTeam(w.FlexGrid, FirstGameRow)) return;
  const std::string table = WeekTableName(WeekOfListText(w.CmbWeek.Text()));
  if (!weekstore::WeekTableSaved(*w.SeasonDb, table)) w.SetWeekDirty(0);
}

void ClearTeamCells(WindowRoles<WeekGridRole, WeekStateRole> w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  const bool teamColumn = col == VisitorColumn || col == HomeColumn;
  g.SetTextMatrix(YtdRow, col, "");
  g.SetTextMatrix(WeekScoreRow, WinnerColumn, std::string(ScoreCaption));
  for (int r = FirstGameRow; r < g.Rows(); ++r) {
    const std::string team = g.TextMatrix(r, col);
    if (team.empty()) continue;
    ClearRowOfPlayers(w, r, col, team);
    if (teamColumn) g.SetTextMatrix(r, WinnerColumn, "");
    w.SetWeekDirty(1);
    g.SetTextMatrix(r, col, "");
  }
}

}  // namespace

void ClearPlayerColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  w.NeutralOption().SetFocus();
  g.SetRedraw(false);
  {
    const GridSelfMoveScope quiet(w);
    for (int r = FirstGameRow; r <= LastGameRow; ++r) {
      if (g.TextMatrix(r, col).empty()) continue;
      EmptyCell(g, r, col);
      w.SetWeekDirty(1);
    }
    g.SetCol(col);
    g.SetColSel(col);
  }
  const int last = g.Rows() - 1;
  if (!g.TextMatrix(last, col).empty()) {
    g.SetTextMatrix(last, col, "");
    // A cleared guess is a change of the week like a cleared pick: unmarked, the next week switch would drop it.
    w.SetWeekDirty(1);
    RunCommitEdit(w, CommitKind::TieBreakerStandings);
  }
  g.SetRow(w.EditRow);
  g.SetCol(col);
  g.SetColSel(col);
  RefreshPlayerTotals(w, TotalsScope::SelectedColumnOnly);
  g.SetRedraw(true);
  g.SetFocus();
}

void ClearTeamColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowHooksRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int col = w.EditCol;
  vb::Screen.SetMousePointer(vb::vbHourglass);
  g.SetRedraw(false);
  SetRequestWord(w, KeyboardMove);
  DropHighlightForClear(w, col);
  ClearTeamCells(w, col);
  ForgetChangesOfUnsavedWeek(w);
  SetRequestWord(w, "");
  if (col != WinnerColumn) ClosePicksWindows(w);
  g.SetTextMatrix(g.Rows() - 1, WinnerColumn, std::string(TieBreakerPlaceholder));
  MoveToEditCell(w);
  RefreshPlayerTotals(w, TotalsScope::EveryPlayerColumn);
  if (g.Col() != WinnerColumn) w.NeutralOption().SetValue(true);
  vb::Screen.SetMousePointer(vb::vbDefault);
  g.SetRedraw(true);
}

void ClearColumnCommand(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  if (w.FlexGrid.Col() >= FirstPlayerColumn) return ClearPlayerColumn(w, w.FlexGrid.Col());
  ClearTeamColumn(w);
}

}  // namespace vd
