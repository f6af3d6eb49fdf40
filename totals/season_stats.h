#pragma once
// The season statistics: Tools > Stats > Season, which saves a changed week and gathers the StatsList of every
// saved week into a new Stats window (with the picked teams when "Show" is on); Esc or any error discards it.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The StatsList's own lines.
std::string StatsSeparator();  // 85 blanks

// MnuStats_Click: index 0 runs the command; the others do nothing.
void SeasonStatsCommand(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                        int Index);

// Gathers the StatsList into a freshly loaded FrmStats and shows it; the main window stays disabled until that
// window closes. On Esc or an error: no window, the main window enabled, no message.
void MakeSeasonStats(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
