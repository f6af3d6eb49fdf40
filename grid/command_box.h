#pragma once
// The CommandBox: other windows ask the main window for a command by writing a code into the guess box TxtBreaker.
// Its change handler runs the command and empties the box; a guess being typed (a number, or nothing) stays.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// TxtBreaker_Change. A code that arrives while a guess is typed commits that guess first, with its own text.
void RunCommandBox(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
