/*
 * Pops up a menu for the player column at the cursor and runs that menu's Clear Column. With games
 * on the grid, the picks menu opens, with items hidden by clipboard length and by whether the
 * column holds text. Without games, the info menu opens, and only for a column holding text.
 * ClearPicksMenuColumn empties the current column and swallows any failure.
 */
#include "grid/picks_menu.h"

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/cell_geometry.h"
#include "grid/clear_column.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"

namespace vd {

namespace {

// The menus stand a little left of the cell's left edge.
constexpr int MenuLeftOfCell = 30;

float MenuTop(const WeekGridRole& w, int BelowCell, const CellRect& cell) {
  // Example: with BelowCell 1 and a cell whose top is 1000 and height 240, the top is 1000 + 600 =
  // 1600.
  if (BelowCell == 0) return static_cast<float>(RowMiddleInWindow(w, w.FlexGrid.MouseRow()));
  return static_cast<float>(cell.Top) + 2.5F * static_cast<float>(cell.Height);
}

}  // namespace

void ShowPicksMenu(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, int BelowCell) {
  vb::FlexGrid& g = w.FlexGrid;
  const int col = g.Col();
  if (col < FirstPlayerColumn || g.TextMatrix(HeaderRow, col).empty() || !RowHasTeam(g, FirstGameRow)) return;
  // holdsText is true when FirstFilledRow finds a row, which is any non-negative index.
  const bool holdsText = FirstFilledRow(g, col) >= 0;
  const CellRect cell = CurrentCellInWindow(w);
  const float left = static_cast<float>(cell.Left - MenuLeftOfCell);
  if (GridHasGames(g)) {
    w.MnuPicks(4).SetVisible(vb::Len(vb::Clipboard.GetText()) > PastePicksThreshold);
    w.MnuPicks(5).SetVisible(holdsText);
    w.MnuPicks(PicksClearItem).SetVisible(holdsText);
    g.SetFocus();
    // MnuPicks(0) is passed as the popup's default item.
    return w.PopupMenu(w.MnuPopPicks, left, MenuTop(w, BelowCell, cell), &w.MnuPicks(0));
  }
  if (!holdsText) return;
  g.SetFocus();
  // The info menu takes the pointer's row height whatever BelowCell says.
  w.PopupMenu(w.MnuPopInfo, left, MenuTop(w, 0, cell));
}

void ClearPicksMenuColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  // Any exception type is caught. Only the grid's redraw is restored, so a failure cannot leave it
  // off.
  try {
    ClearPlayerColumn(w, w.FlexGrid.Col());
  } catch (...) {
    // the picks menu's commands fail silently
    w.FlexGrid.SetRedraw(true);
  }
}

}  // namespace vd
