#include "grid/editor_commits.h"

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "grid/guess_editor.h"
#include "grid/pick_editor.h"
#include "grid/tie_breaker_standings.h"
#include "grid/winner_editor.h"

namespace vd {

namespace {

// Without the players' commit wired in, the name is let go.
void CommitNameEdit(FrmVandreth& w) {
  if (w.CommitName) return w.CommitName();
  w.TxtName.SetVisible(false);
  SetRequestWord(w, "");
}

}  // namespace

void CommitEdit(FrmVandreth& w, CommitKind Kind) {
  switch (Kind) {
    case CommitKind::Name: return CommitNameEdit(w);
    case CommitKind::Points: return CommitPoints(w);
    case CommitKind::Winner: return CommitWinner(w);
    case CommitKind::TieBreakerStandings: return UpdateTieBreakerStandings(w);
    default: return;
  }
}

void RunCommitEdit(FrmVandreth& w, CommitKind kind) {
  if (w.CommitEdit) return w.CommitEdit(kind);
  CommitEdit(w, kind);
}

void RunStandingsOver(FrmVandreth& w, WeekTotalsRows& shownWeek) {
  if (w.CommitEdit) return w.CommitEdit(CommitKind::TieBreakerStandings);
  UpdateTieBreakerStandings(w, shownWeek);
}

void RunScorePairCommit(FrmVandreth& w) {
  if (w.TxtScore(0).DblClick) return w.TxtScore(0).DblClick();
  CommitScorePair(w);
}

void RunGuessCommit(FrmVandreth& w) {
  if (w.TxtBreaker.DblClick) return w.TxtBreaker.DblClick();
  CommitGuess(w);
}

}  // namespace vd
