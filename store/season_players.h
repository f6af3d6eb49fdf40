#pragma once
// The season's players as WeekTotals holds them: one row each, 'On' for a player of the shown week.

#include <optional>
#include <string>
#include <vector>

namespace vb::dao {
class Database;
}

namespace vd {

struct WeekStateRole;

// The names whose Current is the given mark, in name order; none without an open season.
std::vector<std::string> PlayersWhoseCurrentIs(const WeekStateRole& w, const char* current);
// The season's players with a name, of any week, in name order.
std::vector<std::string> NamedSeasonPlayers(const WeekStateRole& w);
// SeasonPlayerCount: the rows of WeekTotals.
int SeasonPlayerCount(const WeekStateRole& w);

// Every player 'Off': no row is of the shown week.
void SetEveryPlayerOff(vb::dao::Database& db);

// What the name editor and the add commands read of a player's row.
struct StoredPlayer {
  bool CurrentOn = false;  // Current is 'On': he plays the shown week
  std::string YtdColumn;   // YTDCol, the text of his year-to-date cell
};
// His row as the criterion "Player = name" finds it first; none when he has none.
std::optional<StoredPlayer> FindStoredPlayer(vb::dao::Database& db, const std::string& player);

}  // namespace vd
