#pragma once
// The week grid's mouse, which the window's FlexGrid_MouseDown hands over: the end of the edit first, then by the
// button, the modifier keys, the pressed cell and the mode an editor opens, a menu pops up, a mode switches or a
// winner is marked.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

void GridMouseDown(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Button, int Shift);

}  // namespace vd
