#include "grid/end_edit.h"

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "grid/blank_pick_search.h"
#include "grid/editor_commits.h"
#include "grid/row_highlight.h"

namespace vd {

namespace {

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

}  // namespace

void EndGridEdit(FrmVandreth& w) {
  ClearFoundCellMark(w);
  HighlightStep(w);
  CommitStep(w);
}

}  // namespace vd
