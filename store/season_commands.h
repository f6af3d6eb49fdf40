#pragma once
// The season commands New Season, Open Season and Save As, run when the season dialog sets ChkPopUp to 2.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Reads the command from the season dialog's caption and the season from its LblFile. Leaves ChkPopUp at 0 when
// the command ran, ended or failed (the dialog then closes), and at 2 when it was declined (the dialog stays).
// A failure is told and the season left is shown again; when even that fails the program ends.
void RunSeasonCommand(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
