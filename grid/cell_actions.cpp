/*
 * Turns a click or key on a grid cell into its action, chosen by the cell's place: the games cell,
 * a player's totals, the tie-breaker row or a pick. Each action first records the EditCell through
 * SetEditCell or MoveToHeaderCell, then opens a pop-up menu, an editor or the player popup. A
 * column with no header name is treated as free and leads to the player popup. MoveCursorTo and
 * MoveToEditCell move the cursor inside a GridSelfMoveScope so the cell handlers ignore the move.
 */
#include "grid/cell_actions.h"

#include "app/window/column_fit.h"
#include "app/window/grid_self_move.h"
#include "app/window/window_roles.h"
#include "grid/cell_geometry.h"
#include "grid/editor_opening.h"
#include "grid/mode_options.h"
#include "grid/picks_menu.h"
#include "grid/player_popup.h"
#include "grid/week/cell_text.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_scoring.h"
#include "grid/winner_marking.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/season_db.h"

namespace vd {

namespace {

// "&Clear Column" at the cell: by the pointer's height for a press, below the cell for a key.
void PopUpClearColumn(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, CellVariant variant) {
  const CellRect cell = CurrentCellInWindow(w);
  // A mouse press puts the menu at the middle of the pressed row, and a key puts it two and a half
  // cell heights below the cell's top; e.g. top 600 and height 240 give y = 1200.
  const float y = variant == CellVariant::Mouse ? static_cast<float>(RowMiddleInWindow(w, w.FlexGrid.MouseRow()))
                                                : static_cast<float>(cell.Top) + 2.5F * static_cast<float>(cell.Height);
  w.PopupMenu(w.MnuPopInfo, static_cast<float>(cell.Left), y);
}

// A free column is a player position with no name in its header.
bool IsFreeColumn(const vb::FlexGrid& g, int col) {
  return col >= FirstPlayerColumn && g.TextMatrix(HeaderRow, col).empty();
}

}  // namespace

void SetEditCell(WeekGridRole& w) {
  w.EditCol = w.FlexGrid.Col();
  w.EditRow = w.FlexGrid.Row();
}

void MoveToHeaderCell(WeekGridRole& w, bool clearText) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRow(HeaderRow);
  g.SetRowSel(HeaderRow);
  if (clearText) g.SetText("");
  w.EditRow = HeaderRow;
  w.EditCol = g.Col();
}

GridCell CurrentCell(const WeekGridRole& w) { return {w.FlexGrid.Row(), w.FlexGrid.Col()}; }

void MoveCursorTo(WeekGridRole& w, GridCell cell) {
  // The cell handlers stand aside: a commit that moves back onto a column cut off at the grid's edge must not turn
  // the players a second time while the first turn is still ending its edit.
  const GridSelfMoveScope quiet(w);
  w.FlexGrid.SetRow(cell.Row);
  w.FlexGrid.SetCol(cell.Col);
}

void MoveToEditCell(WeekGridRole& w) { MoveCursorTo(w, {w.EditRow, w.EditCol}); }

bool HoldsOnlyTieBreakerPlaceholder(const WeekGridRole& w, int col) {
  const vb::FlexGrid& g = w.FlexGrid;
  // The placeholder counts only when it is the sole filled cell: the first filled row is the last
  // row, and that row holds exactly TieBreakerPlaceholder.
  const int row = FirstFilledRow(g, col);
  return row == g.Rows() - 1 && g.TextMatrix(row, col) == TieBreakerPlaceholder;
}

int FirstFilledRow(const vb::FlexGrid& g, int col) {
  // Runs to the last row, so the guess counts as filled.
  for (int r = FirstGameRow; r < g.Rows(); ++r)
    if (!g.TextMatrix(r, col).empty()) return r;
  return -1;
}

void OfferClearColumn(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, CellVariant variant) {
  const int col = w.FlexGrid.Col();
  if (FirstFilledRow(w.FlexGrid, col) < 0 || HoldsOnlyTieBreakerPlaceholder(w, col)) return;
  SetEditCell(w);
  PopUpClearColumn(w, variant);
}

void SetGamesCellAction(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole> w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const CellText cells = GridCells(w.FlexGrid);
  if (!WeekHasGames(cells)) w.season().ApplyScheduleCard(ScheduleCardMode::SetWeekGamesMode);
  if (!g.TextMatrix(FirstGameRow, VisitorColumn).empty()) w.OptSelect(SetGamesOption).SetValue(true);
  // The EditCell becomes Visitor at WeekScoreRow, whichever cell was clicked.
  w.EditCol = VisitorColumn;
  w.EditRow = WeekScoreRow;
  if (WeekHasGames(cells)) PopUpGamesMenu(w);
}

void PlayerTotalsCellAction(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
    CellVariant variant) {
  vb::FlexGrid& g = w.FlexGrid;
  const int col = g.Col();
  // A free column sends the cursor to its cleared header and opens the player popup.
  if (g.TextMatrix(HeaderRow, col).empty()) {
    MoveToHeaderCell(w, true);
    return OpenPlayerPopup(w, variant);
  }
  SetEditCell(w);
  const bool hasGames = WeekHasGames(GridCells(w.FlexGrid));
  const int belowCell = variant == CellVariant::Mouse ? 0 : 1;
  if (hasGames) return ShowPicksMenu(w, belowCell);
  // Without games only Clear Column can be offered, and only when the column holds something.
  if (FirstFilledRow(g, col) >= 0) PopUpClearColumn(w, variant);
}

void TieBreakerCellAction(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
    CellVariant variant) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int col = g.Col();
  if (col <= WinnerColumn && !RowHasTeam(g, FirstGameRow)) return SetEditCell(w);
  if (IsFreeColumn(g, col)) {
    MoveToHeaderCell(w, false);
    return OpenPlayerPopup(w, variant);
  }
  SetEditCell(w);
  // The Winner column's cell opens the score pair and a player column opens the guess editor; team
  // columns get nothing more.
  if (col == WinnerColumn) return OpenScorePair(w);
  if (col >= FirstPlayerColumn) OpenGuessEditor(w);
}

bool PlayerCellAction(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                      CellVariant variant) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  if (row == HeaderRow) {
    OpenPlayerPopup(w, variant);
    return true;
  }
  if (IsFreeColumn(g, g.Col())) {
    MoveToHeaderCell(w, true);
    OpenPlayerPopup(w, variant);
    return true;
  }
  // Rows lacking either team return true without opening anything; otherwise the result is
  // OpenPickEditor's.
  return !RowHasBothTeams(w.FlexGrid, row) || OpenPickEditor(w);
}

void MarkWinnerByClick(WindowRoles<WeekGridRole, WeekStateRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  const int col = g.Col();
  if (!RowHasBothTeams(g, row)) return;
  const std::string team = g.TextMatrix(row, col);
  if (team.empty()) return;
  const std::string was = g.TextMatrix(row, WinnerColumn);
  // A drawn game's score goes with the tie; a winner's score stays, the higher score first, with the new team.
  const bool keepsScore = CarriesScore(was) && was.find(TieWord) == std::string::npos;
  // E.g. when Winner held a winning score and Home is clicked, the old score part is kept beside
  // Home's team, fitted to the column; when it held a tie, only the team is written.
  const std::string now = keepsScore ? WinnerText(team, WinnerScorePart(was), ColumnFit(w, WinnerColumn)) : team;
  g.SetTextMatrix(row, WinnerColumn, now);
  const int other = col == VisitorColumn ? HomeColumn : VisitorColumn;
  g.SetTextMatrix(row, other, vb::Trim(g.TextMatrix(row, other)));
  const bool changed = !vb::SameText(now, was);
  NoteCellChange(w, changed);
  g.SetRedraw(false);
  // Correct picks and every player's totals are redone only when the winner changed, with redraw
  // off while they change.
  if (changed) {
    MarkCorrectPicks(w);
    RefreshPlayerTotals(w, TotalsScope::EveryPlayerColumn);
  }
  g.SetRedraw(true);
}

}  // namespace vd
