#include "grid/row_highlight.h"

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/window/grid_self_move.h"
#include "grid/cell_actions.h"
#include "grid/command_preamble.h"
#include "grid/scroll_buttons.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "store/store_messages.h"

namespace vd {

namespace {

constexpr const char* ShownMark = "<";
constexpr const char* HiddenMark = ">";

void SetGameColumnMarks(FrmVandreth& w, const char* mark) {
  for (int i = HeaderRow; i <= YtdRow; ++i) w.LblHiLite(i).SetCaption(mark);
}

void ShowDisclaimer(FrmVandreth& w) {
  if (RequestWordIs(w, KeyboardMove) || !w.FlexGrid.Redraw()) return;
  vb::Label& label = w.LblHiLite(TieBreakerRow);
  label.SetBackColor(HighlightBackColor);
  label.SetForeColor(DefaultForeColor);
  vb::MsgBox(DisclaimerText(), vb::vbExclamation, DisclaimerTitle);
  label.SetBackColor(HeaderBackColor);
}

void ToggleGameColumns(FrmVandreth& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  if (w.LblHiLite(HeaderRow).Caption() == ShownMark) {
    w.CmdScroll(HideGamesButton).RaiseClick();
    if (g.ColWidth(VisitorColumn) == 0) SetGameColumnMarks(w, HiddenMark);
  } else {
    w.CmdScroll(ShowGamesButton).RaiseClick();
    if (g.ColWidth(VisitorColumn) > 0) SetGameColumnMarks(w, ShownMark);
  }
}

// A click ends the edit first, keeping the highlight for this command to decide; Click Winners stays selected.
bool EndEditForRowLabel(FrmVandreth& w) {
  const bool clickWinners = w.OptSelect(ClickWinnersOption).Value();
  w.NeutralOption().SetFocus();
  if (clickWinners) w.OptSelect(ClickWinnersOption).SetValue(true);
  return CommandPreamble(w, Preamble::RowLabel);
}

void ClickGameRowLabel(FrmVandreth& w, int row) {
  if (!RowHasTeam(w.FlexGrid, row)) return;
  const bool toggle = !RequestWordIs(w, KeyboardMove);
  if (toggle && !EndEditForRowLabel(w)) return;
  vb::FlexGrid& g = w.FlexGrid;
  SetEditCell(w);
  const int lit = HighlightedRow(w);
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

void HighlightRow(FrmVandreth& w, int row) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  {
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

void ClickRowLabel(FrmVandreth& w, int Index) {
  if (w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
  if (Index == TieBreakerRow) return ShowDisclaimer(w);
  if (Index <= YtdRow) return ToggleGameColumns(w);
  ClickGameRowLabel(w, Index);
}

int HighlightedRow(const FrmVandreth& w) {
  for (int r = FirstGameRow; r <= LastGameRow; ++r)
    if (w.LblHiLite.Exists(r) && w.LblHiLite(r).BackColor() == HighlightBackColor) return r;
  return -1;
}

void RemoveRowHighlight(FrmVandreth& w, int row) {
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

void KeyboardMoveStep(FrmVandreth& w, int row) {
  SetRequestWord(w, KeyboardMove);
  if (w.LblHiLite.Exists(row)) w.LblHiLite(row).RaiseClick();
  SetRequestWord(w, "");
}

}  // namespace vd
