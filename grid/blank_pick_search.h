#pragma once
// The search for the next blank pick, the next pick without a point value, or either (the keys B, Z and X and the
// CommandBox codes): the player columns are searched as a ring from the cursor on, the find is brought into view,
// marked and ticked, or a message says there is none.

#include <string_view>

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// SearchTarget values.
inline constexpr std::string_view BlankPicks = "";
inline constexpr std::string_view ZeroPointPicks = "0";
inline constexpr std::string_view BlankOrZeroPicks = " 0";

// Searches for the window's SearchTarget; any other value searches for BlankOrZeroPicks.
void FindBlankPick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);

// A FoundCellMark is the one cell left in the highlight colour by the search while no row is highlighted; it goes
// back to its row's own colour.
bool IsFoundCellMark(const WeekGridRole& w, int row, int col);
// Clears a FoundCellMark on the grid's current cell.
void ClearFoundCellMark(WeekGridRole& w);

}  // namespace vd
