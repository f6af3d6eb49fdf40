#include "grid/editor_commits.h"

#include "app/main_window.h"
#include "grid/end_edit.h"
#include "grid/winner_editor.h"

namespace vd {

namespace {

void AcceptByHiding(FrmVandreth& w, int kind) {
  switch (kind) {
    case CommitNameKind: w.TxtName.SetVisible(false); break;
    case CommitPointsKind:
      w.LstPic.SetVisible(false);
      w.TxtPts.SetVisible(false);
      break;
    default: break;
  }
  SetRequestWord(w, "");
}

}  // namespace

void RunCommitEdit(FrmVandreth& w, int kind) {
  if (w.CommitEdit) return w.CommitEdit(kind);
  if (kind == CommitWinnerKind) return CommitWinner(w);
  if (kind == CommitNameKind && w.CommitName) return w.CommitName();
  AcceptByHiding(w, kind);
}

void RunScorePairCommit(FrmVandreth& w) {
  if (w.TxtScore(0).DblClick) return w.TxtScore(0).DblClick();
  for (int i : {0, 1}) w.TxtScore(i).SetVisible(false);
}

void RunGuessCommit(FrmVandreth& w) {
  if (w.TxtBreaker.DblClick) return w.TxtBreaker.DblClick();
  w.TxtBreaker.SetVisible(false);
}

}  // namespace vd
