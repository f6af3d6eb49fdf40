#pragma once
// One player's statistics from the weeks he played: the StatsTally kept week by week, the ordinal suffix of a
// place, the cut decimal text of an average, and the StatsBlock rows that show them in the totals list.

#include <string>
#include <vector>

#include "totals/season_totals.h"  // ListedWeek
#include "totals/totals_rows.h"

namespace vd {

// "st", "nd", "rd" or "th": 11, 12 and 13 take "th".
std::string PlaceSuffix(int place);

// A value that equals the kept one again is marked with this instead of its week.
inline constexpr const char* RepeatMark = "  [+]";

// Gathered over the weeks a player took part in, in week order. The starting values lie outside every reachable
// value, so the first week sets them all.
struct StatsTally {
  int Wins = 0;
  int BestPlace = 101;
  std::string BestPlaceText;
  int LowestPlace = 0;
  std::string LowestPlaceText;
  int BestPoints = 0;
  std::string BestPointsText;
  int BestTeams = 0;
  std::string BestTeamsText;
  int WorstPoints = 200;
  std::string WorstPointsText;
  int WorstTeams = 50;
  std::string WorstTeamsText;

  // Week n with the player's WeekPlace, points and teams.
  void AddWeek(int week, int place, int points, int teams);
};

StatsTally TallyOf(const std::vector<ListedWeek>& weeks);

// total / weeks in general notation with the system's decimal separator, cut to its first 5 characters: 95 / 7 is
// "13.57", 2 / 3 "0.666", 40 / 4 "10".
std::string AverageText(double total, int weeks);

// What a StatsBlock shows besides the tally: the player's WeekTotals values and his year-to-date place.
struct SeasonLine {
  std::string Player;
  int Weeks = 0;  // Wks
  int YtdPoints = 0;
  int YtdTeams = 0;
  int YtdPlace = 0;
};

// The name row: the name in capitals, the STATS bar, the wins; a player without saved weeks shows "Weeks: 0".
TotalsRow StatsNameRow(const SeasonLine& line, const StatsTally& tally);
// The places, best week, worst week, averages and year-to-date rows, in that order.
std::vector<TotalsRow> StatsDetailRows(const SeasonLine& line, const StatsTally& tally);

}  // namespace vd
