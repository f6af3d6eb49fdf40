#pragma once
// The player menu's own commands (MnuPlayer_Click): Edit renames the column's player, Remove takes him out of the
// week, New Player opens the name editor over a column chosen for him. Current Players and Position Players By are
// commands of their own.

#include <string>

#include "app/window/menu_design.h"  // PlayerMenuItem

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

void PlayerMenuCommand(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index);

// The name editor over the current cell with the text, wholly selected, shown and focused.
void OpenNameEditor(WeekGridRole& w, const std::string& text);

}  // namespace vd
