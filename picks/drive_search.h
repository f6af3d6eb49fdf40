#pragma once
// SearchForPicks: the folders of the program's drive searched, to the depth of the Options window, for picks files
// named after a season player; each is moved into the picks folder, replacing a file of its name there.

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

void SearchForPicks(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w);

}  // namespace vd
