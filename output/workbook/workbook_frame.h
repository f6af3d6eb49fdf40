#pragma once
// The run both workbook styles share: the picks windows closed, the macro question, the save of a changed week,
// the progress strip with its five set-up steps, the layout pass, protection, and the new file put in place of
// the old one only once it is complete; Esc or a failure leaves the old workbook whole.

#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

class WorkbookStyle;

void RunWorkbookFrame(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w,
                      WorkbookStyle& style);

// Macro (ChkOpt(8)): written, it is stored at once.
void SetMacroOption(WeekStateRole& w, int value);

}  // namespace vd
