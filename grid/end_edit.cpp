#include "grid/end_edit.h"

#include "app/window/main_window.h"
#include "grid/editor_commits.h"
#include "grid/week/week_grid_layout.h"

namespace vd {

namespace {

vb::Color OwnBackColor(const vb::FlexGrid& g, int row) {
  return row <= YtdRow || row == g.Rows() - 1 ? HeaderBackColor : GridBackColor;
}

void DropHighlightStep(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  SetRequestWord(w, "");
  const int row = g.Row();
  const int col = g.Col();
  const int lit = HighlightedRow(w);
  if (lit < 0 || (FlagWordIs(w, GridClickFlag) && lit == row)) return;
  RemoveRowHighlight(w, lit);
  g.SetRow(row);
  g.SetCol(col);
  g.SetRedraw(true);
  SetFlagWord(w, "");
}

void HighlightStep(FrmVandreth& w) {
  if (RequestWordIs(w, KeepHighlight)) {
    SetRequestWord(w, "");
  } else if (!w.RowHighlightOn()) {
    SetRequestWord(w, "");
    SetFlagWord(w, "");
  } else if (RequestWordIs(w, DropHighlight)) {
    DropHighlightStep(w);
  }
}

void CommitStep(FrmVandreth& w) {
  if (w.TxtName.Visible()) return RunCommitEdit(w, CommitKind::Name);
  if (w.TxtPts.Visible()) return RunCommitEdit(w, CommitKind::Points);
  if (w.LstScore.Visible()) return RunCommitEdit(w, CommitKind::Winner);
  if (w.TxtScore(0).Visible()) {
    RunScorePairCommit(w);
    return SetRequestWord(w, "");
  }
  if (w.TxtBreaker.Visible()) {
    SetRequestWord(w, "");
    return RunGuessCommit(w);
  }
  SetRequestWord(w, "");
}

struct PreambleSteps {
  bool Focus;
  bool Stop;
  bool StopFocusesGrid;
  bool Drop;  // the word becomes DropHighlight; otherwise KeepHighlight when Keep, else unchanged
  bool Keep;
  bool HideSortButton;
};

PreambleSteps StepsOf(Preamble caller) {
  switch (caller) {
    case Preamble::WeekListFocus: return {false, false, true, true, false, true};
    case Preamble::WindowClick: return {true, false, true, false, false, true};
    case Preamble::MenuTitle: return {true, true, true, true, false, true};
    case Preamble::Toolbar: return {false, false, true, false, false, false};
    case Preamble::HelpItem: return {false, true, false, true, false, true};
    case Preamble::RowLabel: return {true, false, true, false, true, true};
    case Preamble::ScrollButtons: return {false, false, true, false, false, false};
    case Preamble::ModeOptions: return {false, false, true, false, false, true};
    case Preamble::FindBlankPick: return {true, false, true, true, false, true};
    case Preamble::TotalsViewFirst: return {false, false, true, false, false, false};
    case Preamble::TotalsViewOther: return {false, false, true, false, false, true};
    case Preamble::TotalsDropButton: return {false, false, true, false, false, false};
    case Preamble::ListButtons: return {false, false, true, false, false, false};
    case Preamble::PicksRequest: return {false, false, true, false, false, true};
  }
  return {};
}

}  // namespace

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

bool IsFoundCellMark(const FrmVandreth& w, int row, int col) {
  return !w.RowHighlightOn() && w.FlexGrid.CellBackColorAt(row, col) == HighlightBackColor;
}

void ClearFoundCellMark(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  if (IsFoundCellMark(w, g.Row(), g.Col())) g.SetCellBackColor(OwnBackColor(g, g.Row()));
}

void EndGridEdit(FrmVandreth& w) {
  ClearFoundCellMark(w);
  HighlightStep(w);
  CommitStep(w);
}

bool EditorOpen(const FrmVandreth& w) {
  return w.TxtName.Visible() || w.TxtPts.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() ||
         w.TxtBreaker.Visible();
}

void HideEditors(FrmVandreth& w, bool withSortButton) {
  for (vb::Control* c : std::initializer_list<vb::Control*>{&w.CmbTeam, &w.CmbTieB, &w.LstPic, &w.LstScore,
                                                            &w.TxtPts, &w.TxtName, &w.TxtBreaker})
    c->SetVisible(false);
  for (vb::TextBox* box : w.TxtScore.Members()) box->SetVisible(false);
  if (withSortButton && w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
}

bool AutoScrollRuns(const FrmVandreth& w) { return w.Timer1.Enabled(); }

void StopAutoScroll(FrmVandreth& w, bool focusGrid) {
  if (!AutoScrollRuns(w)) return;
  w.Timer1.SetEnabled(false);
  w.Timer1.SetInterval(0);
  if (focusGrid) w.FlexGrid.SetFocus();
}

void KeyboardMoveStep(FrmVandreth& w, int row) {
  SetRequestWord(w, KeyboardMove);
  if (w.LblHiLite.Exists(row)) w.LblHiLite(row).RaiseClick();
  SetRequestWord(w, "");
}

bool CommandPreamble(FrmVandreth& w, Preamble caller) {
  const PreambleSteps steps = StepsOf(caller);
  if (caller == Preamble::TotalsDropButton && RequestWordIs(w, OwnDropDown)) return false;
  if (steps.Focus) w.NeutralOption().SetFocus();
  if (steps.Stop) StopAutoScroll(w, steps.StopFocusesGrid);
  if (steps.Drop) SetRequestWord(w, DropHighlight);
  if (steps.Keep) SetRequestWord(w, KeepHighlight);
  EndGridEdit(w);
  if (!RequestWord(w).empty()) {
    if (caller == Preamble::PicksRequest) w.ChkPicks.SetValue(0);
    return false;
  }
  HideEditors(w, steps.HideSortButton);
  if (caller == Preamble::WindowClick) {
    w.NeutralOption().SetFocus();
    w.FlexGrid.SetFocus();
  }
  if (caller == Preamble::Toolbar) w.NeutralOption().SetFocus();
  return true;
}

void SetGridCellRequest(FrmVandreth& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  SetRequestWord(w, "");
  SetFlagWord(w, "");
  const int row = g.Row();
  const bool gameRow = IsGameRow(row);
  const bool hasTeam = gameRow && (!g.TextMatrix(row, VisitorColumn).empty() || !g.TextMatrix(row, HomeColumn).empty());
  if (g.Col() >= WinnerColumn && hasTeam) {
    SetRequestWord(w, DropHighlight);
    SetFlagWord(w, GridClickFlag);
  } else {
    SetRequestWord(w, KeepHighlight);
  }
}

bool GridPreamble(FrmVandreth& w, bool focusNeutral) {
  if (focusNeutral) w.NeutralOption().SetFocus();
  SetGridCellRequest(w);
  EndGridEdit(w);
  if (!RequestWord(w).empty()) return false;
  HideEditors(w, true);
  return true;
}

}  // namespace vd
