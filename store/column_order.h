#pragma once
// The shown week's player column order, kept in its week table's field order.

#include <string>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The week table's player fields take the order of the grid's named player columns (column c, position c + 1);
// a header without a field is skipped. The grid must still show that week.
void StoreColumnOrder(WindowRoles<WeekGridRole, WeekStateRole> w, const std::string& weekTable);

}  // namespace vd
