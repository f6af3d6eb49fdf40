#pragma once
// A player of the shown week renamed (SaveLoadWeek mode 7): his WeekTotals row and his field in every week.

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_roles.h"

namespace vd {

namespace weekstore {

// From the header of EditCol (still the old name) to the name editor's text. A change of letter case alone leaves
// the week tables' field names as they are.
void RenamePlayerFields(WindowRoles<WeekGridRole, WeekStateRole, WindowHooksRole> w);

}  // namespace weekstore
}  // namespace vd
