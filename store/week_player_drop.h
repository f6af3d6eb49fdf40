#pragma once
// A player leaving the shown week (SaveLoadWeek mode 2): his field goes, his totals no longer count the week, and,
// when the user chooses so, he leaves the season; every player leaving the week, or the season.

#include <string>
#include <vector>

#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vb::dao {
class Recordset;
}

namespace vd {

namespace weekstore {

// The player is the text of the grid's current cell (his header); the grid itself is left to the caller.
void DropPlayerFromWeek(WindowRoles<WeekGridRole, WeekStateRole> w);

// Every player 'Off', the week's table without player fields, and the week no longer counted in the totals of each
// of the players (the grid's) who has a row.
void EmptyShownWeek(WindowRoles<WeekGridRole, WeekStateRole> w, const std::vector<std::string>& players);
// No week table keeps a player field, and WeekTotals has no rows.
void DeleteSeasonPlayers(WeekStateRole& w);

// The WeekTotals row under the recordset's cursor no longer counts the week: 'Off', its teams and points out of the
// year to date (a negative week value counting as 0), the week's values -1 and 1000, one week fewer for a saved
// week (never below 0), and YTDCol rebuilt in the grid's cell width.
void UncountWeek(WeekGridRole& w, vb::dao::Recordset& row, int week, bool saved);

}  // namespace weekstore
}  // namespace vd
