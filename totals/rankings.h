#pragma once
// The three ranking rules of the standings: a week's order, its shared places, and the year-to-date order.

#include <string>
#include <vector>

#include "grid/week/week_grid_layout.h"  // NoTieBreaker: no guess or no result

namespace vd {

// What decides between equal points first: the tie-breaker distance (OptTie(0) selected) or the teams.
enum FirstTieBreaker { TotalScoreFirst = 0, TeamsFirst = 1 };

// Names in ascending order ignoring case, as the season file's own ordering by name gives them.
bool NameBefore(const std::string& a, const std::string& b);
void SortNames(std::vector<std::string>& names);

// One WeekTotals row as a week's ranking reads it.
struct WeekEntry {
  std::string Player;
  int Points = -1;  // Week nP; -1 when nothing is stored for him in the week
  int Teams = -1;   // Week nT
  float Distance = NoTieBreaker;  // column n; NoTieBreaker ranks after every real distance
  int YtdPoints = 0;
  int YtdTeams = 0;
};

// One WeekTotals row as the year-to-date ranking reads it.
struct YtdEntry {
  std::string Player;
  int YtdPoints = 0;
  int YtdTeams = 0;
  int Weeks = 0;  // Wks
};

// Points descending, then distance ascending and teams descending in the order `tie` gives, then year-to-date
// points and teams descending, then the name ignoring case.
std::vector<WeekEntry> WeekRanking(std::vector<WeekEntry> rows, FirstTieBreaker tie);

// The places of a week's ranking: equal points, teams and distance share the place above (1, 2, 2, 4); when the
// leader has 0 points or nothing stored, every row takes its position.
std::vector<int> CompetitionRank(const std::vector<WeekEntry>& ranked);

// The rows with Wks above -1, by year-to-date points and teams descending, then the name.
std::vector<YtdEntry> YtdRanking(std::vector<YtdEntry> rows);
// Their places: equal points and teams share; nobody shares when the leader has 0 points.
std::vector<int> YtdPlaces(const std::vector<YtdEntry>& ranked);

}  // namespace vd
