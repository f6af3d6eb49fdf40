#pragma once
// The look of one week-grid column, the same for the columns set up at start and those added for players later.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"

namespace vd {


// Column col gets the standard width (the team list's), the header colour on its header rows and tie-breaker row,
// their alignments, and, for the winner column, the correct-pick colour on its game rows. The cursor moves over
// the cells: callers that mind the cell events stand them aside.
void FormatGridColumn(WindowRoles<WeekGridRole, MailboxRole> main, int col);

}  // namespace vd
