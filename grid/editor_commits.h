#pragma once
// CommitEdit: the one entry by which the end of an edit commits the open editor at the EditCell, and by which every
// change of the tie-breaker data has the standings re-rated.

#include "app/window/commit_kind.h"
#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

struct WeekTotalsRows;

// KeyCommitMark values: a key handler runs an editor's click commit on the user's behalf (and hides the editor
// itself afterwards), or nobody does.
inline constexpr int KeyCommitNone = 0;
inline constexpr int KeyCommitEnterKey = 1;

// The name (0), points (1) and winner (2) commits leave "" or "Stop" in the RequestWord; the standings (5) never
// refuse.
void CommitEdit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, CommitKind Kind);
// How every caller reaches CommitEdit: through the window's hook when one is set (a test watching the commits), else
// directly.
void RunCommitEdit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                   CommitKind kind);
// RunCommitEdit's standings (the standings kind), writing through the shown week's WeekTotals rows the caller has open.
void RunStandingsOver(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, WeekTotalsRows& shownWeek);
// The score pair's commit (TxtScore(0)'s double click) and the guess commit (TxtBreaker's double click), through the
// box's own handler when it has one.
void RunScorePairCommit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);
void RunGuessCommit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
