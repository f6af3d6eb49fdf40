#pragma once
// The season's players as WeekTotals holds them: one row each, 'On' for a player of the shown week.

#include <string>
#include <vector>

namespace vd {

class FrmVandreth;

// The names whose Current is the given mark, in name order; none without an open season.
std::vector<std::string> PlayersWhoseCurrentIs(const FrmVandreth& w, const char* current);
// The season's players with a name, of any week, in name order.
std::vector<std::string> NamedSeasonPlayers(const FrmVandreth& w);
// SeasonPlayerCount: the rows of WeekTotals.
int SeasonPlayerCount(const FrmVandreth& w);

}  // namespace vd
