#pragma once
// What the totals list reads from the season file: the WeekTotals rows of a week or of the year, and which weeks
// were saved with players.

#include <optional>
#include <string>
#include <vector>

#include "totals/name_index.h"
#include "totals/rankings.h"

namespace vb::dao {
class Database;
class Recordset;
}

namespace vd {

// A WeekTotals row with what the views filter on besides the ranking values.
struct WeekTotalsRow {
  WeekEntry Entry;
  bool CurrentOn = false;
  int Weeks = 0;
};

// One week a player took part in, as his weeks are listed: the place shown in his row and the values behind it.
struct ListedWeek {
  int Week = 0;
  int Players = 0;  // the week table's player fields
  int Place = 0;
  WeekEntry Entry;
};

// Every WeekTotals row with week n's teams, points and distance; one query.
std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Database& db, int week);
// The same rows from a WeekTotals recordset of every row and at least those columns, read from its first record on.
std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Recordset& weekTotals, int week);
std::vector<YtdEntry> ReadYtdRows(vb::dao::Database& db);

// The player fields of Week<n> when it is a saved week with players; nothing otherwise.
std::optional<std::vector<std::string>> SavedWeekPlayers(vb::dao::Database& db, int week);
// Whether a week table has a record with the SavedMarker.
bool HoldsSavedMarker(vb::dao::Database& db, const std::string& table);

// Week n's WeekTotals rows with a name, in its WeekRanking.
std::vector<WeekEntry> RankWeek(vb::dao::Database& db, int week, FirstTieBreaker tie);

// A saved week with players, ranked once over every named row, with its places.
struct RankedSavedWeek {
  int Week = 0;
  int Players = 0;  // the week table's player fields
  std::vector<WeekEntry> Ranked;
  std::vector<int> Places;
  NameIndex Rows;  // the players of Ranked
};
// The saved weeks with players among weeks 1 to `weeks`, in week order.
std::vector<RankedSavedWeek> RankSavedWeeks(vb::dao::Database& db, int weeks, FirstTieBreaker tie);

// The saved weeks in which the player has a row whose points are not -1.
std::vector<ListedWeek> PlayedWeeks(const std::vector<RankedSavedWeek>& weeks, const std::string& player);

// The named players of WeekTotals in name order.
std::vector<std::string> SeasonPlayerNames(vb::dao::Database& db);

// The named players with more than `weeks` saved weeks (Wks), in name order.
std::vector<std::string> PlayersWithMoreWeeksThan(vb::dao::Database& db, int weeks);

// The named players with at least `weeks` saved weeks (Wks).
int PlayersWithWeeks(vb::dao::Database& db, int weeks);
// Whether the player has a row with Wks above 0.
bool PlayerHasSavedWeeks(vb::dao::Database& db, const std::string& player);

}  // namespace vd
