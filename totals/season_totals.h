#pragma once
// What the totals list reads from the season file: the WeekTotals rows of a week or of the year, and which weeks
// were saved with players.

#include <optional>
#include <string>
#include <vector>

#include "totals/rankings.h"

namespace vb::dao {
class Database;
}

namespace vd {

// A WeekTotals row with what the views filter on besides the ranking values.
struct WeekTotalsRow {
  WeekEntry Entry;
  bool CurrentOn = false;
  int Weeks = 0;
};

// Every WeekTotals row with week n's teams, points and distance; one query.
std::vector<WeekTotalsRow> ReadWeekRows(vb::dao::Database& db, int week);
std::vector<YtdEntry> ReadYtdRows(vb::dao::Database& db);

// The player fields of Week<n> when it is a saved week with players; nothing otherwise.
std::optional<std::vector<std::string>> SavedWeekPlayers(vb::dao::Database& db, int week);

// The named players with at least `weeks` saved weeks (Wks).
int PlayersWithWeeks(vb::dao::Database& db, int weeks);
// Whether the player has a row with Wks above 0.
bool PlayerHasSavedWeeks(vb::dao::Database& db, const std::string& player);

}  // namespace vd
