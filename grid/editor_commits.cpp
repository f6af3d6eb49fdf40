/*
 * Routes each commit through a hook when the window or a text box has one set, and otherwise calls
 * the commit directly, so every caller has a single entry for both cases.
 */
#include "grid/editor_commits.h"

#include "app/window/mailbox_role.h"
#include "app/window/mailbox_words.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/guess_editor.h"
#include "grid/pick_editor.h"
#include "grid/tie_breaker_standings.h"
#include "grid/winner_editor.h"
#include "platform/forms/control_array.h"
#include "platform/forms/text_box.h"

namespace vd {

namespace {

// Without the players' commit wired in, the name is let go.
void CommitNameEdit(WindowRoles<WeekGridRole, MailboxRole> w) {
  if (w.CommitName) return w.CommitName();
  // Hiding the box and clearing the RequestWord lets the end of the edit go on without a refusal.
  w.TxtName.SetVisible(false);
  SetRequestWord(w, "");
}

}  // namespace

void CommitEdit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                CommitKind Kind) {
  switch (Kind) {
    case CommitKind::Name: return CommitNameEdit(w);
    case CommitKind::Points: return CommitPoints(w);
    case CommitKind::Winner: return CommitWinner(w);
    case CommitKind::TieBreakerStandings: return UpdateTieBreakerStandings(w);
    // Other kinds commit nothing.
    default: return;
  }
}

void RunCommitEdit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                   CommitKind kind) {
  if (w.CommitEdit) return w.CommitEdit(kind);
  CommitEdit(w, kind);
}

void RunStandingsOver(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, WeekTotalsRows& shownWeek) {
  // The hook receives only the kind; the caller's open rows are not passed to it.
  if (w.CommitEdit) return w.CommitEdit(CommitKind::TieBreakerStandings);
  UpdateTieBreakerStandings(w, shownWeek);
}

void RunScorePairCommit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  // The box's double-click handler, when set, runs instead of the direct CommitScorePair call.
  if (w.TxtScore(0).DblClick) return w.TxtScore(0).DblClick();
  CommitScorePair(w);
}

void RunGuessCommit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  if (w.TxtBreaker.DblClick) return w.TxtBreaker.DblClick();
  CommitGuess(w);
}

}  // namespace vd
