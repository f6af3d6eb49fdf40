/*
 * Routes a mouse press on the week grid. The open edit is ended first; if the RequestWord comes
 * back non-empty, the press stops there. Otherwise every editor is hidden. A right press then acts
 * on the column under the pointer, and any other press acts on the cursor's cell, chosen by its
 * row and column.
 */
#include "grid/grid_mouse.h"

#include "app/window/mailbox_words.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/command_preamble.h"
#include "grid/editor_opening.h"
#include "grid/editors_shown.h"
#include "grid/end_edit.h"
#include "grid/picks_menu.h"
#include "grid/row_highlight.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"

namespace vd {

namespace {

// A right press works on the column under the pointer; the cursor's row stays.
void RightPress(WindowRoles<WeekGridRole, MenusRole, WindowRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int col = g.MouseCol();
  // A pointer outside the columns, or over a column with an empty header, does nothing.
  if (col < 0 || col >= g.Cols() || g.TextMatrix(HeaderRow, col).empty()) return;
  g.SetCol(col);
  w.EditCol = col;
  g.SetFocus();
  // A player column pops up the picks menu, captioned with the player's name; a game column offers
  // Clear Column.
  if (col >= FirstPlayerColumn) {
    w.MnuPicks(0).SetCaption(g.TextMatrix(HeaderRow, col));
    return ShowPicksMenu(w, 0);
  }
  OfferClearColumn(w, CellVariant::Mouse);
}

// A team, winner or pick cell of a game row, or a player's header.
void GameCellPress(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                   int row, int col) {
  const vb::FlexGrid& g = w.FlexGrid;
  SetEditCell(w);
  if (col <= HomeColumn) {
    // In a team column, the highlight follows onto an unlit row, and with option 1 selected the
    // press marks the winner.
    if (w.RowHighlightOn() && g.CellBackColor() != HighlightBackColor) KeyboardMoveStep(w, row);
    if (w.OptSelect(1).Value()) MarkWinnerByClick(w);
    return;
  }
  if (col == WinnerColumn) {
    // The winner editor opens only when the row names both teams.
    if (RowHasBothTeams(w.FlexGrid, row)) OpenWinnerEditor(w);
    return;
  }
  PlayerCellAction(w, CellVariant::Mouse);
}

void OtherPress(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                int Shift) {
  vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  const int col = g.Col();
  w.MnuPicks(0).SetCaption(g.TextMatrix(HeaderRow, col));
  const bool gameColumn = col <= WinnerColumn;
  // Header cells of the game columns, and year-to-date cells of the team columns, offer Clear
  // Column.
  if ((row == HeaderRow && gameColumn) || (row == YtdRow && col <= HomeColumn)) return OfferClearColumn(w, CellVariant::Mouse);
  if (row == WeekScoreRow && col == VisitorColumn) return SetGamesCellAction(w);
  if (row == WeekScoreRow && col == HomeColumn) {
    // The week-score home cell switches the mode to option 1 and becomes the EditCell.
    w.OptSelect(1).SetValue(true);
    return SetEditCell(w);
  }
  if ((row == WeekScoreRow || row == YtdRow) && col == WinnerColumn) {
    SetEditCell(w);
    return OfferClearColumn(w, CellVariant::Mouse);
  }
  if (row == WeekScoreRow || row == YtdRow) return PlayerTotalsCellAction(w, CellVariant::Mouse);
  // The last row goes to the tie-breaker action.
  if (row == g.Rows() - 1) return TieBreakerCellAction(w, CellVariant::Mouse);
  // With any modifier key held, a press on a game row or a player's header does nothing.
  if (Shift != 0) return;
  GameCellPress(w, row, col);
}

}  // namespace

void GridMouseDown(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Button, int Shift) {
  // The grid-cell request is posted before the edit ends, because EndGridEdit reads the mailbox
  // words.
  SetGridCellRequest(w);
  if (Button == vb::vbRightButton) w.NeutralOption().SetFocus();
  EndGridEdit(w);
  // A non-empty word means the editor refused and kept the focus, so the press is dropped.
  if (!RequestWord(w).empty()) return;
  HideEditors(w, true);
  if (Button == vb::vbRightButton) return RightPress(w);
  OtherPress(w, Shift);
}

}  // namespace vd
