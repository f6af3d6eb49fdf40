#pragma once
// The totals pop-up MnuPopList as its button opens it: the week saved first, the Week By Week player items
// rebuilt, the report items set by the report's file and whether it is open.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

void PopUpTotalsMenu(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
