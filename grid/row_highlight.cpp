/*
 * Drives the row labels beside the grid and the game-row highlight they control. ClickRowLabel
 * sends the tie-breaker label to the disclaimer, the header labels to the game-column toggle, and
 * game rows to ClickGameRowLabel. That function ends the edit, removes any existing highlight and
 * paints the new one, unless the lit row was clicked again. The highlight state lives in the
 * labels' back colour, which HighlightedRow reads, and in RowHighlightOn. KeyboardMoveStep reuses
 * the label click with KeyboardMove in the RequestWord, which skips ending the edit and switching
 * the highlight off.
 */
#include "grid/row_highlight.h"

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/grid_self_move.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/cell_actions.h"
#include "grid/command_preamble.h"
#include "grid/scroll_buttons.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "store/store_messages.h"

namespace vd {

namespace {

// The header labels' caption records the game columns' state: ShownMark while shown, HiddenMark
// while hidden.
constexpr const char* ShownMark = "<";
constexpr const char* HiddenMark = ">";

void SetGameColumnMarks(WeekGridRole& w, const char* mark) {
  for (int i = HeaderRow; i <= YtdRow; ++i) w.LblHiLite(i).SetCaption(mark);
}

void ShowDisclaimer(WindowRoles<WeekGridRole, MailboxRole> w) {
  // The label is lit only while the message box is up, then returns to the header colour.
  if (RequestWordIs(w, KeyboardMove) || !w.FlexGrid.Redraw()) return;
  vb::Label& label = w.LblHiLite(TieBreakerRow);
  label.SetBackColor(HighlightBackColor);
  label.SetForeColor(DefaultForeColor);
  vb::MsgBox(DisclaimerText(), vb::vbExclamation, DisclaimerTitle);
  label.SetBackColor(HeaderBackColor);
}

void ToggleGameColumns(WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  // The marks change only if the button's click really changed the visitor column's width.
  if (w.LblHiLite(HeaderRow).Caption() == ShownMark) {
    w.CmdScroll(HideGamesButton).RaiseClick();
    if (g.ColWidth(VisitorColumn) == 0) SetGameColumnMarks(w, HiddenMark);
  } else {
    w.CmdScroll(ShowGamesButton).RaiseClick();
    if (g.ColWidth(VisitorColumn) > 0) SetGameColumnMarks(w, ShownMark);
  }
}

// A click ends the edit first, keeping the highlight for this command to decide; Click Winners stays selected.
bool EndEditForRowLabel(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  // Focusing the NeutralOption selects it, so Click Winners is read first and reselected
  // afterwards.
  const bool clickWinners = w.OptSelect(ClickWinnersOption).Value();
  w.NeutralOption().SetFocus();
  if (clickWinners) w.OptSelect(ClickWinnersOption).SetValue(true);
  return CommandPreamble(w, Preamble::RowLabel);
}

void ClickGameRowLabel(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int row) {
  if (!RowHasTeam(w.FlexGrid, row)) return;
  // toggle is false under KeyboardMove: the edit is not ended, and the lit row stays lit.
  const bool toggle = !RequestWordIs(w, KeyboardMove);
  if (toggle && !EndEditForRowLabel(w)) return;
  vb::FlexGrid& g = w.FlexGrid;
  SetEditCell(w);
  // The lit row is read before removal, so lit == row can detect a second click on the same row.
  const int lit = HighlightedRow(w);
  // Redraw stays off through the removal and the new highlight, and is switched on once at the
  // end.
  g.SetRedraw(false);
  if (lit >= 0) RemoveRowHighlight(w, lit);
  MoveToEditCell(w);
  // A second click switches the highlight off; the keyboard only ever moves it.
  if (toggle && lit == row) return g.SetRedraw(true);
  HighlightRow(w, row);
  g.SetRedraw(true);
  g.SetFocus();
}

}  // namespace

void HighlightRow(WeekGridRole& w, int row) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  {
    // Every column of the row is visited to colour it, then the cursor returns to the EditCell's
    // column.
    const GridSelfMoveScope quiet(w);
    g.SetRow(row);
    for (int c = 0; c < g.Cols(); ++c) {
      g.SetCol(c);
      g.SetCellBackColor(HighlightBackColor);
    }
    g.SetCol(w.EditCol);
  }
  w.EditRow = row;
  vb::Label& label = w.LblHiLite(row);
  label.SetBackColor(HighlightBackColor);
  label.SetForeColor(DefaultForeColor);
  w.SetRowHighlightOn(true);
}

void ClickRowLabel(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index) {
  if (w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
  if (Index == TieBreakerRow) return ShowDisclaimer(w);
  // Because the tie-breaker is handled first, any other Index up to YtdRow toggles the game
  // columns.
  if (Index <= YtdRow) return ToggleGameColumns(w);
  ClickGameRowLabel(w, Index);
}

int HighlightedRow(const WeekGridRole& w) {
  for (int r = FirstGameRow; r <= LastGameRow; ++r)
    if (w.LblHiLite.Exists(r) && w.LblHiLite(r).BackColor() == HighlightBackColor) return r;
  return -1;
}

// Unlike HighlightRow, this leaves the cursor in the row's last column, not the EditCell's.
void RemoveRowHighlight(WeekGridRole& w, int row) {
  vb::FlexGrid& g = w.FlexGrid;
  w.LblHiLite(row).SetBackColor(HeaderBackColor);
  g.SetRedraw(false);
  g.SetRow(row);
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetCol(c);
    g.SetCellBackColor(GridBackColor);
  }
  w.SetRowHighlightOn(false);
}

void KeyboardMoveStep(WindowRoles<WeekGridRole, MailboxRole> w, int row) {
  // RequestWord holds KeyboardMove only around RaiseClick, so ClickRowLabel can tell keys from
  // clicks. A label that does not exist makes this a no-op.
  SetRequestWord(w, KeyboardMove);
  if (w.LblHiLite.Exists(row)) w.LblHiLite(row).RaiseClick();
  SetRequestWord(w, "");
}

}  // namespace vd
