#pragma once
// The totals list's standings over the season file's values (store/standing_reads.h): a week ranked, the saved weeks
// ranked, a player's weeks, and the players' names in order.

#include <optional>
#include <string>
#include <vector>

#include "store/standing_reads.h"
#include "totals/name_index.h"
#include "totals/rankings.h"

namespace vb::dao {
class Database;
}

namespace vd {

// One week a player took part in, as his weeks are listed: the place shown in his row and the values behind it.
struct ListedWeek {
  int Week = 0;
  int Players = 0;  // the week table's player fields
  int Place = 0;
  WeekEntry Entry;
};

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

}  // namespace vd
