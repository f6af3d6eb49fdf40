#pragma once
// The grid's modes: the options Set Games and Click Winners over the week-score row, the NeutralOption that stands
// for no mode, the games list that Set Games writes and offers, and the pointer of the Click Winners mode.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// A press on a mode option (OptSelect_MouseDown), once the edit has ended: a second press ends the mode; Click
// Winners puts the cursor on its cell; Set Games takes the week's games from the schedule file while it has none,
// then writes the games list and offers it.
void PressModeOption(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index);
// Set Games or Click Winners took the focus: the totals list's sort button goes. The NeutralOption's focus is
// how commands take the focus from the editors, and those commands say themselves whether the button goes.
void ModeOptionFocused(TotalsListRole& w, int Index);
// "  &Games File  ": the shown week's games list in the program registered for text files, when it is there.
void OpenGamesList(WindowRoles<WeekStateRole, WindowHooksRole> w);
// The games menu pops up beside cell (1,0), the grid's current cell.
void PopUpGamesMenu(WindowRoles<WeekGridRole, MenusRole, WindowRole> w);
// In the Click Winners mode the pointer over a team of a game row is the Click Winners pointer; anywhere else
// over the grid it is the standard one.
void FollowGridPointer(WindowRoles<WeekGridRole, MailboxRole> w);

}  // namespace vd
