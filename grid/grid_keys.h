#pragma once
// The week grid's keys, which the window's FlexGrid_KeyDown hands over: a key works like a left click on the
// current cell (the edit ends, then the cell's editor, menu or mode opens), except for the keys the main window
// keeps, R on a player's name, and where the keyboard's variants place the menus by the cell.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// KeyCode 0 afterwards cancels the key for the grid; otherwise the grid's own handling of it follows (an arrow moves
// the cursor while an editor just opened stays over the EditCell with the focus).
void GridKeyDown(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int& KeyCode, int Shift);

}  // namespace vd
