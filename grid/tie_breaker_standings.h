#pragma once
// The tie-breaker standings (CommitEdit kind 5): the guesses closest to the tie-breaker game's total marked in the
// tie-breaker row, and every player's TieBreakerDistance stored in the shown week's WeekTotals column while the main
// window is shown. Callers reach it through RunCommitEdit(w, CommitKind::TieBreakerStandings).

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

struct WeekTotalsRows;

// The grid's current cell is kept and the RequestWord and the flag word are "" afterwards; under HoldRedraw, or
// while the winner list is shown, the grid's redraw is left off for the caller. A database failure ends the storing
// with a message; the finish still runs.
void UpdateTieBreakerStandings(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w);
// The same, writing through the shown week's WeekTotals rows the caller has open (a week load's) rather than reading
// them again.
void UpdateTieBreakerStandings(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w,
                               WeekTotalsRows& shownWeek);

}  // namespace vd
