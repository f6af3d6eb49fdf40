#pragma once
// What the season statistics read of the season file: every named WeekTotals row with all its weeks, whether each
// week was saved, and (for the picked teams) each saved week's games with the players' picks.

#include <string>
#include <vector>

#include "store/standing_rows.h"

namespace vb::dao {
class Database;
}

namespace vd {

struct StatsPlayer {
  std::string Player;
  int YtdPoints = 0;
  int YtdTeams = 0;
  int Weeks = 0;  // Wks
  // Week n at index n - 1: points and teams (-1 when he is not a player of the week) and the distance.
  std::vector<int> Points;
  std::vector<int> Teams;
  std::vector<float> Distance;

  WeekEntry EntryOf(int week) const;
};

// A game record (rows 3 to 19, in Row order) and what every player field holds in it.
struct StatsGame {
  std::string Visitor;
  std::string Home;
  std::vector<std::string> Picks;
};

struct StatsWeek {
  bool Saved = false;              // holds the SavedMarker
  std::vector<StatsGame> Games;    // read only for the picked teams
};

// The named WeekTotals rows with weeks 1 to `weeks`; a missing column raises the database's error.
std::vector<StatsPlayer> ReadStatsPlayers(vb::dao::Database& db, int weeks);
// Week n's table: whether it was saved and, with `withTeams`, a saved week's games.
StatsWeek ReadStatsWeek(vb::dao::Database& db, int week, bool withTeams);

}  // namespace vd
