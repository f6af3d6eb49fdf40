#pragma once
// File > Print and the toolbar's Print pop-up: the shown week's grid printed in one of the three layouts, page by
// page, with the progress strip; Esc stops it before a block.

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Index is the PrintLayout; any other value does nothing. Failures end in the printer's message.
void PrintWeekGrid(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, int Index);

}  // namespace vd
