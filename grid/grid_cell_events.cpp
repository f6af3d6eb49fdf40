/*
 * Handles the week grid's cursor entering and leaving cells, and characters typed into the grid or
 * its number boxes. Entering a cell can drag the row highlight, select a mode option and scroll a
 * cut-off player into view; leaving clears the search mark. StepDown and KeyboardMoveStep move the
 * cursor and the highlight one row. TakeCommitKey and FinishKeyCommit serve the editors' key
 * handlers. The handlers share the grid's EditRow and EditCol and the mailbox's RequestWord, which
 * tells EnterGridCell whether a keyboard move is already under way.
 */
#include "grid/grid_cell_events.h"

#include "app/window/long_operation.h"
#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/blank_pick_search.h"
#include "grid/cell_actions.h"
#include "grid/row_highlight.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace vd {

namespace {

// The last row is excluded. For example, with 20 rows, rows FirstGameRow through 18 count.
bool IsEditorGameRow(const vb::FlexGrid& g, int row) { return row >= FirstGameRow && row <= g.Rows() - 2; }

// The mode option that belongs to the entered cell, when one does.
void SelectModeByCell(WeekGridRole& w, int row, int col) {
  const vb::FlexGrid& g = w.FlexGrid;
  // The week-score visitor cell picks option 0 when the grid holds games and option 2 when it
  // holds none.
  if (row == WeekScoreRow && col == VisitorColumn) {
    w.OptSelect(GridHasGames(g) ? 0 : 2).SetValue(true);
  } else if (row == WeekScoreRow && col == HomeColumn) {
    w.OptSelect(1).SetValue(true);
  } else if (((row == HeaderRow || row == YtdRow) && col <= WinnerColumn) ||
             (row == WeekScoreRow && col == WinnerColumn)) {
    w.NeutralOption().SetValue(true);
  }
}

// A column cut off at the grid's right edge: a player's brings the next player into view; either way the cursor
// steps back one column so it stays on the same player.
void KeepEnteredColumnInView(WeekGridRole& w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  // The column is fully shown when ColPos plus ColWidth fits the grid's width; for example, 4000 +
  // 900 = 4900 against a width of 5000 returns here.
  if (g.ColPos(col) + g.ColWidth(col) <= g.Width()) return;
  // The scroll click fires only for a named player column, and only when CmdScroll(1) exists.
  if (col >= FirstPlayerColumn && !g.TextMatrix(HeaderRow, col).empty() && w.CmdScroll.Exists(1))
    w.CmdScroll(1).RaiseClick();
  // Column 0 has no column to its left to step back to.
  if (col == 0) return;
  g.SetCol(col - 1);
  w.EditCol = g.Col();
}

}  // namespace

void EnterGridCell(WeekGridRole& grid, MailboxRole& mailbox, const WindowRole& window) {
  vb::FlexGrid& g = grid.FlexGrid;
  // Moves flagged GridSelfMove, a hidden window and a running long operation all skip every step
  // below.
  if (BusyFlag(window) || !window.Visible() || grid.RunState == GridSelfMove) return;
  const int row = g.Row();
  const int col = g.Col();
  if (col >= FirstPlayerColumn && row >= FirstGameRow && g.TextMatrix(row, col).empty())
    g.SetCellForeColor(DefaultForeColor);
  // While a keyboard move is under way, its RequestWord is kept. Otherwise, reaching a new game
  // row with Up or Down held and the highlight on drags the highlight along, and the word is then
  // cleared.
  if (!RequestWordIs(mailbox, KeyboardMove)) {
    if (row != grid.EditRow && IsEditorGameRow(g, row) && grid.RowHighlightOn() &&
        (grid.KeyHeld(vb::vbKeyDown) || grid.KeyHeld(vb::vbKeyUp)))
      KeyboardMoveStep(WindowRoles<WeekGridRole, MailboxRole>(grid, mailbox), row);
    SetRequestWord(mailbox, "");
  }
  // With redraw off, neither the mode options nor the column's view are touched.
  if (!g.Redraw()) return;
  SelectModeByCell(grid, row, col);
  if (window.Visible()) KeepEnteredColumnInView(grid, col);
}

void LeaveGridCell(WeekGridRole& grid, const WindowRole& window) {
  if (!window.Visible() || !grid.FlexGrid.Redraw() || grid.RunState == GridSelfMove) return;
  ClearFoundCellMark(grid);
}

void GridKeyPress(WindowRoles<WeekGridRole, MailboxRole> w, int& KeyAscii) {
  // Esc and the search keys pass through unchanged, Enter goes on below, and any other character
  // is swallowed.
  switch (KeyAscii) {
    case vb::vbKeyEscape:
    case 'B': case 'b': case 'Z': case 'z': case 'X': case 'x':
      return;
    case vb::vbKeyReturn: break;
    default: KeyAscii = 0; return;
  }
  KeyAscii = 0;
  // Enter is swallowed as well, without moving the cursor, while the pick, winner, score or guess
  // editor is open.
  if (w.LstPic.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() || w.TxtBreaker.Visible()) return;
  StepDown(w);
  vb::FlexGrid& g = w.FlexGrid;
  const int next = g.Row();
  // The highlight follows only onto a game row, in a team column, with highlighting on, and when
  // the new cell is not already lit.
  if (IsEditorGameRow(g, next) && g.Col() <= HomeColumn && w.RowHighlightOn() &&
      g.CellBackColor() != HighlightBackColor)
    KeyboardMoveStep(w, next);
}

// For example, '5' returns 0 and keeps its KeyAscii; 'b' returns 0 with KeyAscii set to 0; Enter
// returns its own code with KeyAscii set to 0.
int TakeCommitKey(int& KeyAscii) {
  const int key = KeyAscii;
  switch (key) {
    case vb::vbKeyBack:
    case vb::vbKeyEscape:
      return 0;
    case 'B': case 'b': case 'Z': case 'z': case 'X': case 'x':
      KeyAscii = 0;
      return 0;
    default:
      if (key >= '0' && key <= '9') return 0;
      KeyAscii = 0;
      return key;
  }
}

void StepDown(WeekGridRole& w) {
  vb::FlexGrid& g = w.FlexGrid;
  // From the last row (Rows() - 1) the cursor wraps to FirstGameRow; from any other row it moves
  // down one. For example, with 20 rows, row 19 goes to FirstGameRow and row 7 goes to 8.
  const int next = g.Row() >= g.Rows() - 1 ? FirstGameRow : g.Row() + 1;
  g.SetRow(next);
  g.SetRowSel(next);
  g.SetColSel(g.Col());
  // EditRow is set to the row the cursor now sits on.
  w.EditRow = next;
}

void StepDownFollowingHighlight(WindowRoles<WeekGridRole, MailboxRole> w) {
  StepDown(w);
  if (w.RowHighlightOn() && w.FlexGrid.CellBackColor() != HighlightBackColor) KeyboardMoveStep(w, w.FlexGrid.Row());
}

void FinishKeyCommit(WeekGridRole& w, int KeyAscii, bool editorOpen) {
  vb::FlexGrid& g = w.FlexGrid;
  // Enter with the editor still open returns at once, leaving the redraw as it is; otherwise Enter
  // steps down before the rest.
  if (KeyAscii == vb::vbKeyReturn) {
    if (editorOpen) return;
    StepDown(w);
  }
  const int lit = HighlightedRow(w);
  // A lit row loses its highlight only when the cursor's row names a visitor.
  if (lit >= 0 && !g.TextMatrix(g.Row(), VisitorColumn).empty()) RemoveRowHighlight(w, lit);
  MoveToEditCell(w);
  g.SetRedraw(true);
}

}  // namespace vd
