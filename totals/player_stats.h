#pragma once
// Player statistics in the totals list: Tools > Stats > Players, and the fill of every player's StatsBlock or
// one player's.

#include <string>
#include <vector>

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "totals/season_totals.h"  // ListedWeek

namespace vd {

// FillPlayerStats' OnePlayer values.
enum class PlayerStatsScope { EveryPlayerStats = 0, OnePlayerStats = 1 };

inline constexpr const char* PlayerStatsCaption = "Player Stats";
// "Player Stats: " + the player's name.
std::string OnePlayerStatsCaption(const std::string& player);

// MnuListStats_Click: 0 every player, 2 and up the player named by the item; the others do nothing.
void ListPlayerStats(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index);

// Fills CmbTotals with the statistics of every player, or of the player whose MnuListStats item is at
// PlayerItemIndex. Afterwards RunState tells whether the user cancelled; a failure empties the list silently.
void FillPlayerStats(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    PlayerStatsScope OnePlayer);

// The StatsBlock that ends one player's week-by-week view, over the weeks that view listed; its name row leaves
// the name unset, since the caption names him.
void AppendWeeksStatsBlock(WindowRoles<WeekStateRole, TotalsListRole> w, const std::string& player,
                           const std::vector<ListedWeek>& listed);

}  // namespace vd
