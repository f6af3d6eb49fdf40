#pragma once
// Clear Column: one column of the week grid emptied in one step. A player's column loses his picks and his guess;
// a team column loses its teams with every pick of them and their games' winners; the Winner column loses every
// winner and score.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The picks of rows 3 to 19 and the guess of a player column; the week is dirty when a pick went, the standings are
// re-rated when the guess went, and the column's totals are rewritten.
void ClearPlayerColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int col);
// The Visitor, Home or Winner column of the EditCell.
void ClearTeamColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowHooksRole> w);
// MnuClear_Click: the column of the grid's cursor.
void ClearColumnCommand(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
