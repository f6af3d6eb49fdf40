#pragma once
// What the standings read from the season file, as values: the WeekTotals rows of a week or of the year, which weeks
// were saved with players, and how many weeks the players have.

#include <optional>
#include <string>
#include <vector>

#include "store/standing_rows.h"

namespace vb::dao {
class Database;
class Recordset;
}  // namespace vb::dao

namespace vd {

// Every WeekTotals row with week n's teams, points and distance; one query.
std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Database& db, int week);
// The same rows from a WeekTotals recordset of every row and at least those columns, read from its first record on.
std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Recordset& weekTotals, int week);
std::vector<YtdEntry> ReadYtdRows(vb::dao::Database& db);

// The player fields of Week<n> when it is a saved week with players; nothing otherwise.
std::optional<std::vector<std::string>> SavedWeekPlayers(vb::dao::Database& db, int week);

// The named players with more than `weeks` saved weeks (Wks), in the table's order.
std::vector<std::string> NamesWithMoreWeeksThan(vb::dao::Database& db, int weeks);
// The named players with at least `weeks` saved weeks (Wks).
int PlayersWithWeeks(vb::dao::Database& db, int weeks);
// Whether the player has a row with Wks above 0.
bool PlayerHasSavedWeeks(vb::dao::Database& db, const std::string& player);

}  // namespace vd
