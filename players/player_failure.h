#pragma once
// A player command whose database step fails: what it changed in the grid is put back, the window is given back
// (enabled, the normal pointer, no progress strip, the redraw on) and the failure is reported with its number.

#include <functional>

#include "app/window/week_grid_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// True when the command ran to its end.
bool RunPlayerCommand(WindowRoles<WeekGridRole, WindowRole> w, const char* title, const std::function<void()>& command,
                      const std::function<void()>& putBack);

}  // namespace vd
