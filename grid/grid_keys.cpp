#include "grid/grid_keys.h"

#include "app/window/long_operation.h"
#include "app/window/menu_design.h"
#include "grid/cell_actions.h"
#include "grid/command_preamble.h"
#include "grid/editor_opening.h"
#include "grid/editors_shown.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"

namespace vd {

namespace {

constexpr int KeyB = 'B';
constexpr int KeyR = 'R';
constexpr int KeyX = 'X';
constexpr int KeyZ = 'Z';

// Esc, F1 and the search keys belong to the main window's key handler, which has seen them first.
bool KeptByTheWindow(int KeyCode) {
  return KeyCode == vb::vbKeyEscape || KeyCode == vb::vbKeyF1 || KeyCode == KeyB || KeyCode == KeyZ ||
         KeyCode == KeyX;
}

bool OnPlayersName(const vb::FlexGrid& g) {
  return g.Row() == HeaderRow && g.Col() >= FirstPlayerColumn && !g.Text().empty();
}

// The header, week-score and year-to-date cells of the game columns, but for the two under the mode options.
bool OffersClearColumn(int row, int col) {
  const bool modeCell = row == WeekScoreRow && col <= HomeColumn;
  return row <= YtdRow && col <= WinnerColumn && !modeCell;
}

// The cell's action; false when the key is to be cancelled (a pick that named neither team was emptied).
bool ActOnCell(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int row = g.Row();
  const int col = g.Col();
  if (OffersClearColumn(row, col)) {
    OfferClearColumn(w, CellVariant::Keyboard);
    if (!HoldsOnlyTieBreakerPlaceholder(w, col)) SetEditCell(w);
    return true;
  }
  if (row == WeekScoreRow && col == VisitorColumn) {
    SetGamesCellAction(w);
    return true;
  }
  // Click Winners: the cell-enter handler selected the option already.
  if (row == WeekScoreRow && col == HomeColumn) {
    SetEditCell(w);
    return true;
  }
  if (row == WeekScoreRow || row == YtdRow) {
    PlayerTotalsCellAction(w, CellVariant::Keyboard);
    return true;
  }
  if (row == g.Rows() - 1) {
    TieBreakerCellAction(w, CellVariant::Keyboard);
    return true;
  }
  SetEditCell(w);
  // The keyboard marks no winner and moves no highlight on a team cell.
  if (col <= HomeColumn) return true;
  if (col == WinnerColumn) {
    if (RowHasBothTeams(w.FlexGrid, row)) OpenWinnerEditor(w);
    return true;
  }
  return PlayerCellAction(w, CellVariant::Keyboard);
}

}  // namespace

void GridKeyDown(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int& KeyCode, int) {
  if (KeptByTheWindow(KeyCode) || BusyFlag(w)) return;
  vb::FlexGrid& g = w.FlexGrid;
  // The edit is not ended first: Remove runs as the player menu runs it.
  if (KeyCode == KeyR && OnPlayersName(g)) {
    SetEditCell(w);
    return w.MnuPlayer(RemovePlayerItem).RaiseClick();
  }
  if (!GridPreamble(w, false)) return;
  w.MnuPicks(0).SetCaption(g.TextMatrix(HeaderRow, g.Col()));
  // A key that opened an editor is spent on it: the grid's own move would take the cursor off the editor's cell, and
  // the cell entered there could end an edit not yet begun (a column cut off at the edge turns the players).
  if (!ActOnCell(w) || EditorOpen(w)) KeyCode = 0;
}

}  // namespace vd
