#pragma once
// The grid report: the shown week's grid turned on its side into a ".wri" report, its columns side by side in
// groups of three, one line per row that has something to show.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "output/print/print_layout.h"

namespace vd {

// Writes "<week>.wri" into the season's Reports folder in `layout`, whole or not at all; every failure is silent.
// The grid has the focus at the end.
void WriteGridReport(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, PrintLayout layout);

}  // namespace vd
