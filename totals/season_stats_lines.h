#pragma once
// The texts of the season statistics, each computed from the season as read once: the tallies (wins, last
// places, total score wins), the year-to-date and one-week bests and worsts, the averages and the picked teams.

#include <functional>
#include <string>
#include <vector>

#include "totals/rankings.h"
#include "totals/season_stats_source.h"

namespace vd {

// Told after each week a week loop visits, counted or not (1 to the season's weeks); the progress and the cancel
// points of the gathering hang on it.
using WeekVisited = std::function<void(int week)>;

// Which end of a statistic: most or best, least or worst.
enum class StatsEnd { Most, Least };
// Which measure: points or teams.
enum class StatsMeasure { Points, Teams };

// The WeekWinners and the WeekLastPlace of a week, once each.
std::vector<std::string> WeekWinners(const std::vector<WeekEntry>& players, FirstTieBreaker tie);
std::vector<std::string> WeekLastPlace(const std::vector<WeekEntry>& players, FirstTieBreaker tie);

// "<count> - <name> || <name>", or "<count> - <k> Players" for 4 or more; "" for no name.
std::string TallyText(std::vector<std::string> credited);

std::string WinsText(const SeasonStatsSource& s, FirstTieBreaker tie, const WeekVisited& visited);
std::string LastPlaceText(const SeasonStatsSource& s, FirstTieBreaker tie, const WeekVisited& visited);
std::string TotalScoreWinsText(const SeasonStatsSource& s, const WeekVisited& visited);

// "<value> - <name> (<Wks> Wks) || ...", or "<value> - <k> Players".
std::string YtdStatText(const SeasonStatsSource& s, StatsMeasure measure, StatsEnd end);

// "<value> - <name> (Wk <n>) || ...", or "<value> - <k> Players" for 4 or more different names.
std::string OneWeekText(const SeasonStatsSource& s, StatsMeasure measure, StatsEnd end, FirstTieBreaker tie,
                        const WeekVisited& visited);

// "<average> - <name> (<Wks> Wks)", ties appended while `fitsOneLine` says the text so far still fits; "6 Week
// Minimum" when nobody has played six saved weeks.
std::string AverageStatText(const SeasonStatsSource& s, StatsMeasure measure, StatsEnd end,
                            const std::function<bool(const std::string&)>& fitsOneLine);
inline constexpr const char* SixWeekMinimum = "6 Week Minimum";

// The most and the least picked team, counted in one pass over the weeks.
struct PickedTeamTexts {
  std::string Most;
  std::string Least;
};
PickedTeamTexts PickedTeams(const SeasonStatsSource& s, const WeekVisited& visited);

}  // namespace vd
