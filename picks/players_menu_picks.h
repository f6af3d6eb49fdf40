#pragma once
// The Players menu's picks entries: Player Picks (the picks files window set up and shown beside the main window)
// and Search For Picks (its question first).

#include <string>

#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// MnuAPlayers_Click for the items 5 and 8; the others are not the picks import's.
void PlayersMenuPicksCommand(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole, WindowHooksRole> w,
                             int Index);

// Player Picks: the window set up afresh, or, while it is shown, given the player of the grid's current column;
// then offered its Explorer button and shown without taking the focus from the main window's owner. A week
// without games closes it instead and disables the item.
void ShowPicksFilesWindow(WindowRoles<WeekGridRole, WeekStateRole, MenusRole, WindowRole, WindowHooksRole> w);

// The search depth chosen in the Options window, 1 to 4 levels (2 when none is chosen).
int SearchLevels(const WeekStateRole& w);

// The question of Search For Picks for the search depth of the Options window (1 to 4 levels).
std::string SearchForPicksQuestion(int levels);

}  // namespace vd
