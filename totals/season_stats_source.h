#pragma once
// What the season statistics read from the season file, once: every named WeekTotals row with all its weeks,
// whether each week was saved, and (for the picked teams) each saved week's games with the players' picks and
// the season's teams.

#include <string>
#include <vector>

#include "store/stats_reads.h"
#include "totals/rankings.h"

namespace vb::dao {
class Database;
}

namespace vd {

struct SeasonStatsSource {
  int WeekCount = 0;
  std::vector<StatsPlayer> Players;
  std::vector<StatsWeek> Weeks;    // week n at index n - 1
  std::vector<std::string> Teams;  // the non-empty Team of every Teams row, in ascending order

  const StatsWeek& Week(int week) const { return Weeks[week - 1]; }
  // The players of week n: the rows whose points (or teams) are 0 or more.
  std::vector<WeekEntry> PlayersOf(int week, bool byTeams = false) const;
  // A saved week with at least one such player.
  bool Counted(int week, bool byTeams = false) const;
};

// Weeks 1 to `weeks`; a missing table or column raises the database's error.
SeasonStatsSource ReadSeasonStatsSource(vb::dao::Database& db, int weeks, bool withTeams);

}  // namespace vd
