#pragma once
// The picks menu of a player column (Get, View and Paste Picks, Clear Column) and the Clear Column menu, and the
// picks menu's own Clear Column.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Clipboard texts longer than this offer Paste Picks.
inline constexpr int PastePicksThreshold = 150;
// MnuPicks(6), "&Clear Column".
inline constexpr int PicksClearItem = 6;

// Pops up the picks menu for the player column under the cursor; BelowCell 0 at the pointer's height, any other
// value below the cell. While the first game has only one team the Clear Column menu stands in for it.
void ShowPicksMenu(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, int BelowCell);
// MnuPicks_Click for Clear Column: the grid's current column emptied; its failures are ignored.
void ClearPicksMenuColumn(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
