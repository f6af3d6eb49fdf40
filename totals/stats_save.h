#pragma once
// The save of a changed week that the statistics commands run first.

#include "app/window/mailbox_role.h"
#include "app/window/save_prompts.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Asks (unless "Auto") and saves in the command's week-store mode, leaving the main window disabled for the
// statistics. False when the command must stop: No, or a failed save, after which the week store has told the
// user and the window is usable again (enabled, the strip hidden, StatsWithTeams cleared).
bool SaveWeekBeforeStats(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole> w, AutoSaveCommand command);

}  // namespace vd
