#include "grid/grid_cell_events.h"

#include "app/long_operation.h"
#include "app/main_window.h"
#include "grid/end_edit.h"
#include "grid/week_grid_layout.h"
#include "platform/forms/constants.h"

namespace vd {

namespace {

bool IsEditorGameRow(const vb::FlexGrid& g, int row) { return row >= FirstGameRow && row <= g.Rows() - 2; }

// The mode option that belongs to the entered cell, when one does.
void SelectModeByCell(FrmVandreth& w, int row, int col) {
  const vb::FlexGrid& g = w.FlexGrid;
  if (row == WeekScoreRow && col == VisitorColumn) {
    const bool firstGameSet =
        !g.TextMatrix(FirstGameRow, VisitorColumn).empty() && !g.TextMatrix(FirstGameRow, HomeColumn).empty();
    w.OptSelect(firstGameSet ? 0 : 2).SetValue(true);
  } else if (row == WeekScoreRow && col == HomeColumn) {
    w.OptSelect(1).SetValue(true);
  } else if (((row == HeaderRow || row == YtdRow) && col <= WinnerColumn) ||
             (row == WeekScoreRow && col == WinnerColumn)) {
    w.OptSelect(2).SetValue(true);
  }
}

// A column cut off at the grid's right edge: a player's brings the next player into view; either way the cursor
// steps back one column so it stays on the same player.
void KeepEnteredColumnInView(FrmVandreth& w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  if (g.ColPos(col) + g.ColWidth(col) <= g.Width()) return;
  if (col >= FirstPlayerColumn && !g.TextMatrix(HeaderRow, col).empty() && w.CmdScroll.Exists(1))
    w.CmdScroll(1).RaiseClick();
  if (col == 0) return;
  g.SetCol(col - 1);
  w.EditCol = g.Col();
}

void PlaceEditors(FrmVandreth& w) {
  for (int i = w.TxtScore.UBound() + 1; i <= 1; ++i) w.TxtScore.Add(i);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&w.TxtName, &w.LstPic, &w.TxtPts, &w.LstScore,
                                                            &w.TxtScore(0), &w.TxtScore(1), &w.CmbTieB,
                                                            &w.TxtBreaker, &w.CmbTeam}) {
    c->SetContainer(&w.FrmGrid);
    c->SetBackColor(HighlightBackColor);
    c->SetVisible(false);
  }
  w.TxtPts.SetMaxLength(2);
  for (int i : {0, 1}) w.TxtScore(i).SetMaxLength(2);
  w.TxtBreaker.SetMaxLength(3);
  w.Timer1.SetEnabled(false);
  w.Timer1.SetInterval(0);
}

}  // namespace

void FlexGrid_EnterCell(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  if (BusyFlag(w) || !w.Visible() || w.RunState == GridSelfMove) return;
  const int row = g.Row();
  const int col = g.Col();
  if (col >= FirstPlayerColumn && row >= FirstGameRow && g.TextMatrix(row, col).empty())
    g.SetCellForeColor(DefaultForeColor);
  if (!RequestWordIs(w, KeyboardMove)) {
    if (row != w.EditRow && IsEditorGameRow(g, row) && w.RowHighlightOn() &&
        (w.KeyHeld(vb::vbKeyDown) || w.KeyHeld(vb::vbKeyUp)))
      KeyboardMoveStep(w, row);
    SetRequestWord(w, "");
  }
  if (!g.Redraw()) return;
  SelectModeByCell(w, row, col);
  if (w.Visible()) KeepEnteredColumnInView(w, col);
}

void FlexGrid_LeaveCell(FrmVandreth& w) {
  if (!w.Visible() || !w.FlexGrid.Redraw() || w.RunState == GridSelfMove) return;
  ClearFoundCellMark(w);
}

void FlexGrid_KeyPress(FrmVandreth& w, int& KeyAscii) {
  switch (KeyAscii) {
    case vb::vbKeyEscape:
    case 'B': case 'b': case 'Z': case 'z': case 'X': case 'x':
      return;
    case vb::vbKeyReturn: break;
    default: KeyAscii = 0; return;
  }
  KeyAscii = 0;
  if (w.LstPic.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() || w.TxtBreaker.Visible()) return;
  StepDown(w);
  vb::FlexGrid& g = w.FlexGrid;
  const int next = g.Row();
  if (IsEditorGameRow(g, next) && g.Col() <= HomeColumn && w.RowHighlightOn() &&
      g.CellBackColor() != HighlightBackColor)
    KeyboardMoveStep(w, next);
}

void WireGridEditing(FrmVandreth& w) {
  PlaceEditors(w);
  w.Label1.On(&vb::Label::Click, [&w](int index) {
    if (index == 0) EndGridEdit(w);
  });
  w.FlexGrid.EnterCell = [&w] { FlexGrid_EnterCell(w); };
  w.FlexGrid.LeaveCell = [&w] { FlexGrid_LeaveCell(w); };
  w.FlexGrid.KeyPress = [&w](int& KeyAscii) { FlexGrid_KeyPress(w, KeyAscii); };
}

void StepDown(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int next = g.Row() >= g.Rows() - 1 ? FirstGameRow : g.Row() + 1;
  g.SetRow(next);
  g.SetRowSel(next);
  g.SetColSel(g.Col());
  w.EditRow = next;
}

}  // namespace vd
