/*
 * Builds one player's statistics block. StatsTally::AddWeek folds each played week, in the order
 * given, into the best and worst place, points and teams, each with the week it came from. The row
 * builders then lay those texts, the averages and the year-to-date values into fixed-width totals
 * rows.
 */
#include "totals/stats_tally.h"

#include <clocale>

#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

// The place whose mark in a week of 10 or more is written with one blank less.
constexpr int LastPlace = 100;
constexpr int OneBlankFromWeek = 10;
constexpr long AverageLength = 5;

std::string N(int v) { return std::to_string(v); }

std::string WeekMark(int week) { return "  [" + N(week) + "]"; }

// The kept text: the value again with the RepeatMark, or with its week when it is new or the text still empty.
void Keep(std::string& text, int kept, int value, const std::string& shown, const std::string& weekMark) {
  // Example: best points of 30 in week 2 give "30  [2]". A later 30 gives "30  [+]", and 32 in
  // week 7 gives "32  [7]". The >= and <= tests in AddWeek let equal values reach this branch.
  text = !text.empty() && value == kept ? shown + RepeatMark : shown + weekMark;
}

}  // namespace

std::string PlaceSuffix(int place) {
  // Only the last two digits decide the 11–13 case: 112 gives "th", while 21 gives "st" and 102
  // gives "nd".
  const int lastTwo = place % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  switch (place % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

void StatsTally::AddWeek(int week, int place, int points, int teams) {
  if (place == 1) ++Wins;
  const std::string placed = N(place) + PlaceSuffix(place);
  if (place <= BestPlace) {
    Keep(BestPlaceText, BestPlace, place, placed, WeekMark(week));
    BestPlace = place;
  }
  if (place >= LowestPlace) {
    // The widest place in a two-digit week keeps the column with one blank less.
    const std::string mark = place == LastPlace && week >= OneBlankFromWeek ? " [" + N(week) + "]" : WeekMark(week);
    Keep(LowestPlaceText, LowestPlace, place, placed, mark);
    LowestPlace = place;
  }
  if (points >= BestPoints) {
    Keep(BestPointsText, BestPoints, points, N(points), WeekMark(week));
    BestPoints = points;
  }
  if (teams >= BestTeams) {
    Keep(BestTeamsText, BestTeams, teams, N(teams), WeekMark(week));
    BestTeams = teams;
  }
  if (points <= WorstPoints) {
    Keep(WorstPointsText, WorstPoints, points, N(points), WeekMark(week));
    WorstPoints = points;
  }
  if (teams <= WorstTeams) {
    Keep(WorstTeamsText, WorstTeams, teams, N(teams), WeekMark(week));
    WorstTeams = teams;
  }
}

StatsTally TallyOf(const std::vector<ListedWeek>& weeks) {
  StatsTally tally;
  for (const ListedWeek& w : weeks) tally.AddWeek(w.Week, w.Place, w.Entry.Points, w.Entry.Teams);
  return tally;
}

std::string AverageText(double total, int weeks) {
  // The decimal separator comes from the current C locale, with "." used when it is empty.
  const std::string separator = std::localeconv()->decimal_point;
  const std::string text = vb::Replace(vb::CStr(total / weeks), ".", separator.empty() ? "." : separator);
  // The text is cut to 5 characters, not rounded: 2 / 3 keeps "0.666".
  return vb::Left(text, AverageLength);
}

TotalsRow StatsNameRow(const SeasonLine& line, const StatsTally& tally) {
  // A player with no weeks gets NoWeeksPlayerRow instead of a wins row.
  if (line.Weeks == 0) return NoWeeksPlayerRow(line.Player);
  return PlayerListRow(vb::UCase(line.Player) + vb::Space(40), StatsHeaderText,
                       "Wins: " + N(tally.Wins) + vb::Space(20));
}

std::vector<TotalsRow> StatsDetailRows(const SeasonLine& line, const StatsTally& tally) {
  // Example: a year-to-date place of 3 gives "3rd" in the last detail row.
  const std::string place = N(line.YtdPlace) + PlaceSuffix(line.YtdPlace);
  return {
      PlayerListRow("Best Finish: " + tally.BestPlaceText + vb::Space(21), "Lowest: " + tally.LowestPlaceText + vb::Space(16),
                    "Weeks: " + N(line.Weeks) + vb::Space(16)),
      PlayerListRow("Best Week    --->              ", "Points: " + tally.BestPointsText + vb::Space(19),
                    "Teams: " + tally.BestTeamsText + vb::Space(17)),
      PlayerListRow("Worst Week  --->              ", "Points: " + tally.WorstPointsText + vb::Space(18),
                    "Teams: " + tally.WorstTeamsText + vb::Space(17)),
      PlayerListRow("Averages       --->              ",
                    "Points: " + AverageText(line.YtdPoints, line.Weeks) + vb::Space(18),
                    "Teams: " + AverageText(line.YtdTeams, line.Weeks) + vb::Space(17)),
      PlayerListRow("Year to Date - " + place + vb::Space(18), "Points: " + N(line.YtdPoints) + vb::Space(18),
                    "Teams: " + N(line.YtdTeams) + vb::Space(17)),
  };
}

}  // namespace vd
