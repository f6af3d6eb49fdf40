/*
 * Finds the next pick cell matching the window's SearchTarget by walking the player columns as a
 * ring. Search chooses where the ring starts and closes, SearchRing visits the non-free columns,
 * and SearchColumn scans the game rows and then the guess row with Matches. FindBlankPick runs all
 * this under a GridSelfMoveScope and then either has MarkFind bring the find into view and paint
 * it, or shows a message. IsFoundCellMark and ClearFoundCellMark recognise and undo that paint.
 */
#include "grid/blank_pick_search.h"

#include <algorithm>
#include <string>

#include "app/window/grid_self_move.h"
#include "app/window/mailbox_role.h"
#include "app/window/product_title.h"
#include "app/window/sound_cue.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/column_paging.h"
#include "grid/command_preamble.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

// Rows up to YtdRow and the last (tie-breaker) row take the header colour; the rest take the
// grid's.
vb::Color OwnBackColor(const vb::FlexGrid& g, int row) {
  return row <= YtdRow || row == g.Rows() - 1 ? HeaderBackColor : GridBackColor;
}

struct Cell {
  int Row = -1;
  int Col = -1;
};

// The points are the trimmed last two characters. For ZeroPointPicks they must be "0", for
// BlankPicks empty, and for the combined target either the whole cell is blank or the points are
// "0"; e.g. "Bears 0" matches ZeroPointPicks and the combined target but not BlankPicks.
bool Matches(const std::string& cell, std::string_view target) {
  const std::string points = vb::Trim(vb::Right(cell, 2));
  if (target == BlankPicks) return points.empty();
  if (target == ZeroPointPicks) return points == "0";
  return vb::Trim(cell).empty() || points == "0";
}

// The first matching pick from `fromRow` down; a match in a row without teams passes over the rest of the game
// rows. Blank searches then look at the guess, while the tie-breaker game has a team.
int SearchColumn(const vb::FlexGrid& g, int col, int fromRow, std::string_view target) {
  for (int r = fromRow; r <= LastGameRow; ++r) {
    if (!Matches(g.TextMatrix(r, col), target)) continue;
    if (RowHasTeam(g, r)) return r;
    break;
  }
  // Zero-point searches never look at the guess row; the others take the last row only when its
  // guess is blank and that row has a team.
  if (target == ZeroPointPicks) return -1;
  const int last = g.Rows() - 1;
  if (vb::Trim(g.TextMatrix(last, col)).empty() && RowHasTeam(g, last)) return last;
  return -1;
}

// The ring of player columns from the start on, closing with the start column's second visit (or, from the
// tie-breaker row, with the cursor's own column); never more visits than the ring has columns, plus one.
Cell SearchRing(const vb::FlexGrid& g, int startCol, int startRow, int closeCol, std::string_view target) {
  const int lastCol = g.Cols() - 1;
  const int most = lastCol - FirstPlayerColumn + 2;
  int col = startCol;
  int row = startRow;
  for (int visits = 1; visits <= most; ++visits) {
    if (!IsFreePosition(g, col)) {
      const int found = SearchColumn(g, col, row, target);
      if (found >= 0) return {found, col};
    }
    // Reaching closeCol ends the ring, except on the first visit when it is also the start column,
    // so that column's rows above startRow get searched on the second visit.
    if (col == closeCol && (visits > 1 || closeCol != startCol)) break;
    col = col == lastCol ? FirstPlayerColumn : col + 1;
    // Every column after the first is searched from its first game row.
    row = FirstGameRow;
  }
  return {};
}

Cell Search(const WeekGridRole& w, std::string_view target) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int lastCol = g.Cols() - 1;
  if (g.Col() <= WinnerColumn) return SearchRing(g, FirstPlayerColumn, FirstGameRow, FirstPlayerColumn, target);
  // From the guess row the ring starts at the next column and closes on the cursor's own column,
  // which is searched last from the top.
  if (g.Row() == g.Rows() - 1) {
    const int next = g.Col() == lastCol ? FirstPlayerColumn : g.Col() + 1;
    return SearchRing(g, next, FirstGameRow, g.Col(), target);
  }
  // Otherwise the search begins one row below the cursor in its own column, never above the first
  // game row.
  return SearchRing(g, g.Col(), std::max(FirstGameRow, g.Row() + 1), g.Col(), target);
}

// The found column is turned into view, at most until it stands at the first player position.
void MarkFind(WindowRoles<WeekGridRole, WeekStateRole> w, Cell found) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  g.SetRow(found.Row);
  g.SetCol(found.Col);
  // Each turn moves the found column one position left, so the cursor follows it to Col() - 1; the
  // loop stops at FirstPlayerColumn.
  while (g.Col() > FirstPlayerColumn && ColumnCutOff(g, g.Col())) {
    TurnLeftByOne(g);
    g.SetCol(g.Col() - 1);
  }
  w.EditRow = g.Row();
  w.EditCol = g.Col();
  g.SetCellBackColor(HighlightBackColor);
  SoundCue(w, WinnerSound);
  g.SetRedraw(true);
}

std::string NothingFound(std::string_view target) {
  if (target == BlankPicks) return "No blank picks found.";
  if (target == ZeroPointPicks) return "No 0 point values found.";
  return "No 0 point values or blank picks found.";
}

void FocusGrid(WindowRoles<WeekGridRole, WindowRole> w) {
  if (w.Enabled()) w.FlexGrid.SetFocus();
}

bool PicksWindowShown(const WindowHooksRole& w) { return w.PicksFilesWindow && w.PicksFilesWindow->Visible(); }

}  // namespace

void FindBlankPick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  // Nothing is searched while the name box is open, the first game has no team, or the first
  // player position has no header.
  if (w.TxtName.Visible() || !RowHasTeam(g, FirstGameRow) || g.TextMatrix(HeaderRow, FirstPlayerColumn).empty())
    return;
  if (!CommandPreamble(w, Preamble::FindBlankPick)) return;
  if (w.SearchTarget != BlankPicks && w.SearchTarget != ZeroPointPicks) w.SearchTarget = BlankOrZeroPicks;
  const std::string target = w.SearchTarget;
  // From a game column the row is first set to YtdRow, so if nothing is found the cursor rests
  // there.
  if (g.Col() <= WinnerColumn) g.SetRow(YtdRow);
  Cell found;
  try {
    const GridSelfMoveScope quiet(w);
    found = Search(w, target);
    if (found.Row >= 0) MarkFind(w, found);
  } catch (...) {
    // a failed search ends quietly
    g.SetRedraw(true);
    return FocusGrid(w);
  }
  FocusGrid(w);
  if (found.Row >= 0) return;
  const int modal = PicksWindowShown(w) ? vb::vbSystemModal : 0;
  vb::MsgBox(NothingFound(target), vb::vbInformation | modal, ProductTitle);
}

bool IsFoundCellMark(const WeekGridRole& w, int row, int col) {
  // While a row is highlighted, the highlight colour belongs to that row, so no cell counts as a
  // found mark.
  return !w.RowHighlightOn() && w.FlexGrid.CellBackColorAt(row, col) == HighlightBackColor;
}

void ClearFoundCellMark(WeekGridRole& w) {
  vb::FlexGrid& g = w.FlexGrid;
  if (IsFoundCellMark(w, g.Row(), g.Col())) g.SetCellBackColor(OwnBackColor(g, g.Row()));
}

}  // namespace vd
