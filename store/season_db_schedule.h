#pragma once
// Setting the selected week's games from the season's schedule file, which also sets the season's weeks and teams.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The selected week's games from the season's schedule file into the grid; the card's weeks and teams into
// the season.
void SetWeekGames(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w);

}  // namespace vd
