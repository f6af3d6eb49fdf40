#pragma once
// The three ranking rules of the standings: a week's order, its shared places, and the year-to-date order.

#include <string>
#include <vector>

#include "store/standing_rows.h"

namespace vd {

// What decides between equal points first: the tie-breaker distance (OptTie(0) selected) or the teams.
enum FirstTieBreaker { TotalScoreFirst = 0, TeamsFirst = 1 };

// Names in ascending order ignoring case, as the season file's own ordering by name gives them.
bool NameBefore(const std::string& a, const std::string& b);
void SortNames(std::vector<std::string>& names);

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
