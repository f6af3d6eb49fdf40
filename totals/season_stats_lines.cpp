/*
 * Builds each text line of the season statistics from a SeasonStatsSource that has already been
 * read. The week tallies (wins, last places, total score wins) collect each week's credited names
 * through TallyOverWeeks and pass them to TallyText, which keeps the most-credited names. The
 * year-to-date and average lines sort the players with YtdOrdered and join the ties at the head.
 * The one-week lines keep the best first row of each counted week, and the picked teams key each
 * saved week's games once and total every team's picks. Each week loop calls its WeekVisited after
 * every week, counted or not, and a text becomes a count of players or teams once its ties reach
 * CountFormPlayers or CountFormTeams.
 */
#include "totals/season_stats_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "grid/week/cell_text.h"
#include "platform/text/search.h"
#include "totals/name_index.h"
#include "totals/stats_tally.h"

namespace vd {
namespace {

// At four or more tied names, TallyText, YtdStatText and OneWeekText give "<value> - <k> Players"
// instead of the names.
constexpr int CountFormPlayers = 4;
// At six or more tied teams, TeamsAtEnd gives "<total> -  <k> Teams" instead of the names.
constexpr int CountFormTeams = 6;
// Passed to YtdOrdered as moreWeeksThan, so only players with 6 or more weeks get an average,
// which matches SixWeekMinimum.
constexpr int AverageMinimumWeeks = 5;  // more than this many saved weeks

std::string N(int v) { return std::to_string(v); }

// -1, 0 or 1: a before b in the direction of the statistic's end (the larger first for Most).
template <class T>
int Toward(StatsEnd end, T a, T b) {
  if (a == b) return 0;
  // For Most, the larger value comes first: Toward(Most, 30, 25) is -1. For Least the same pair
  // gives 1, so 25 comes first.
  return (end == StatsEnd::Most) == (a > b) ? -1 : 1;
}

// The names of a tie, each counted once as SameText tells them apart.
class DistinctNames {
public:
  void Add(const std::string& name) {
    // NameIndex::First finds no SameText match for a new name, so the name is stored with the next
    // index and count_ grows by one only for names not seen before.
    if (!seen_.First(name)) seen_.Add(name, count_++);
  }
  // Assigning a fresh object empties both the index and the count together.
  void Clear() { *this = DistinctNames(); }
  int Count() const { return static_cast<int>(count_); }

private:
  NameIndex seen_;
  std::size_t count_ = 0;
};

int YtdValue(const StatsPlayer& p, StatsMeasure m) { return m == StatsMeasure::Points ? p.YtdPoints : p.YtdTeams; }
int OtherYtdValue(const StatsPlayer& p, StatsMeasure m) { return m == StatsMeasure::Points ? p.YtdTeams : p.YtdPoints; }

// The rows with the measure above -1 (and, for the averages, enough weeks), by the measure and then the other
// year-to-date value toward the statistic's end, then the name.
std::vector<StatsPlayer> YtdOrdered(const SeasonStatsSource& s, StatsMeasure m, StatsEnd end, int moreWeeksThan) {
  std::vector<StatsPlayer> rows;
  for (const StatsPlayer& p : s.Players)
    if (YtdValue(p, m) > -1 && p.Weeks > moreWeeksThan) rows.push_back(p);
  // The comparator returns at the first nonzero comparison. Two rows equal on both year-to-date
  // values fall back to NameBefore, so the order is complete.
  std::stable_sort(rows.begin(), rows.end(), [&](const StatsPlayer& a, const StatsPlayer& b) {
    for (int c : {Toward(end, YtdValue(a, m), YtdValue(b, m)), Toward(end, OtherYtdValue(a, m), OtherYtdValue(b, m))})
      if (c != 0) return c < 0;
    return NameBefore(a.Player, b.Player);
  });
  return rows;
}

std::string WeeksPlayed(const StatsPlayer& p) { return p.Player + " (" + N(p.Weeks) + " Wks)"; }

int WeekValue(const WeekEntry& e, StatsMeasure m) { return m == StatsMeasure::Points ? e.Points : e.Teams; }
int OtherWeekValue(const WeekEntry& e, StatsMeasure m) { return m == StatsMeasure::Points ? e.Teams : e.Points; }

// A week's rows for a one-week statistic: by the measure toward its end, then the two other measures in the
// order of the first tie breaker (the distance the other way round, since the smaller distance is the better).
std::vector<WeekEntry> OneWeekOrdered(std::vector<WeekEntry> rows, StatsMeasure m, StatsEnd end, FirstTieBreaker tie) {
  // Distance is ranked against the statistic's end. For Most the smaller distance comes first; for
  // Least the larger one does.
  const StatsEnd distanceEnd = end == StatsEnd::Most ? StatsEnd::Least : StatsEnd::Most;
  std::stable_sort(rows.begin(), rows.end(), [&](const WeekEntry& a, const WeekEntry& b) {
    const int distance = Toward(distanceEnd, a.Distance, b.Distance);
    const int other = Toward(end, OtherWeekValue(a, m), OtherWeekValue(b, m));
    // TotalScoreFirst puts the distance comparison before the other measure; any other tie breaker
    // puts the other measure first.
    for (int c : {Toward(end, WeekValue(a, m), WeekValue(b, m)), tie == TotalScoreFirst ? distance : other,
                  tie == TotalScoreFirst ? other : distance})
      if (c != 0) return c < 0;
    return NameBefore(a.Player, b.Player);
  });
  return rows;
}

// Every week visited; the counted ones credit the names `credit` picks from their players.
std::string TallyOverWeeks(const SeasonStatsSource& s, const WeekVisited& visited, bool savedOnly,
                           const std::function<std::vector<std::string>(const std::vector<WeekEntry>&)>& credit) {
  std::vector<std::string> credited;
  for (int week = 1; week <= s.WeekCount; ++week) {
    // Total score wins count every saved week. The other tallies need Counted, which is a saved
    // week with at least one row of 0 or more points.
    if (savedOnly ? s.Week(week).Saved : s.Counted(week))
      for (std::string& name : credit(s.PlayersOf(week))) credited.push_back(std::move(name));
    // Called for skipped weeks too, so progress advances once per week whether or not the week
    // counted.
    visited(week);
  }
  return TallyText(std::move(credited));
}

// SameTeam over team keys already taken.
bool SameKey(const std::string& a, const std::string& b) { return !a.empty() && !b.empty() && vb::SameText(a, b); }

// A game's team keys and its picks' team keys, each distinct key with its count: a week's hundred picks of a
// game are read once, not once for every team.
struct KeyedGame {
  std::string Visitor;
  std::string Home;
  std::vector<std::pair<std::string, int>> Picks;
};

std::vector<KeyedGame> KeyedGames(const StatsWeek& week) {
  std::vector<KeyedGame> games;
  // A week's picks name a few teams over its players, each with his own points after the bar: the team's part of a
  // pick decides its key, so each is taken apart once.
  std::unordered_map<std::string_view, std::string> keyOfPick;
  for (const StatsGame& g : week.Games) {
    KeyedGame keyed{TeamKey(g.Visitor), TeamKey(g.Home), {}};
    for (const std::string& pick : g.Picks) {
      // The team part is the text before the first '|', or the whole pick when it has no bar. The
      // view points into g.Picks, which lives in `week` for as long as the map does.
      const std::string_view team = std::string_view(pick).substr(0, pick.find('|'));
      // ReadStoredPick and TeamKey run only the first time a team part appears in the week. Later
      // picks with the same part reuse the stored key.
      const auto [known, added] = keyOfPick.try_emplace(team);
      if (added) known->second = TeamKey(ReadStoredPick(pick).team);
      const std::string& key = known->second;
      // Keys are merged by exact equality here. PicksOf later adds up SameKey matches, so keys
      // that differ only in case still count together.
      const auto same =
          std::find_if(keyed.Picks.begin(), keyed.Picks.end(), [&](const auto& k) { return k.first == key; });
      if (same == keyed.Picks.end()) keyed.Picks.emplace_back(key, 1);
      else ++same->second;
    }
    games.push_back(std::move(keyed));
  }
  return games;
}

// The team's picks in the first game it is home in, else the first it visits in.
int PicksOf(const std::vector<KeyedGame>& games, const std::string& teamKey) {
  const auto game = [&](bool home) {
    return std::find_if(games.begin(), games.end(),
                        [&](const KeyedGame& g) { return SameKey(home ? g.Home : g.Visitor, teamKey); });
  };
  // The first game with the team at home is searched first, and only then the first game it
  // visits. A team in neither adds 0 for the week.
  auto g = game(true);
  if (g == games.end()) g = game(false);
  if (g == games.end()) return 0;
  int picks = 0;
  // SameKey is false when either key is empty, so picks with an empty key never count toward a
  // team.
  for (const auto& [key, count] : g->Picks)
    if (SameKey(key, teamKey)) picks += count;
  return picks;
}

std::string TeamsAtEnd(const std::vector<std::string>& teams, const std::vector<int>& totals, StatsEnd end) {
  std::string text;
  int kept = 0, tied = 0;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // The first team, or any total further toward the end, restarts the text; an equal total
    // appends. For Most over totals {12, 15, 15} for A, B, C: A gives "12 - A", B restarts as "15
    // - B", and C makes it "15 - B || C".
    if (i == 0 || Toward(end, totals[i], kept) < 0) {
      kept = totals[i];
      text = N(kept) + " - " + teams[i];
      tied = 1;
    } else if (totals[i] == kept) {
      text += " || " + teams[i];
      ++tied;
    }
  }
  return tied >= CountFormTeams ? N(kept) + " -  " + N(tied) + " Teams" : text;
}

}  // namespace

std::vector<std::string> WeekWinners(const std::vector<WeekEntry>& players, FirstTieBreaker tie) {
  const std::vector<WeekEntry> ranked = WeekRanking(players, tie);
  // Every row at competition place 1 is a winner, so a tie at the top credits each tied player.
  const std::vector<int> places = CompetitionRank(ranked);
  std::vector<std::string> winners;
  for (std::size_t i = 0; i < ranked.size(); ++i)
    if (places[i] == 1) winners.push_back(ranked[i].Player);
  return winners;
}

std::vector<std::string> WeekLastPlace(const std::vector<WeekEntry>& players, FirstTieBreaker tie) {
  const std::vector<WeekEntry> ranked = WeekRanking(players, tie);
  if (ranked.empty()) return {};
  const WeekEntry& last = ranked.back();
  // When even the top row has 0 points, only the single last ranked row is credited.
  if (ranked.front().Points == 0) return {last.Player};
  std::vector<std::string> bottom;
  // Otherwise every row equal to the last one on points, teams and distance shares last place.
  for (const WeekEntry& e : ranked)
    if (e.Points == last.Points && e.Teams == last.Teams && e.Distance == last.Distance) bottom.push_back(e.Player);
  return bottom;
}

std::string TallyText(std::vector<std::string> credited) {
  // Sorting brings SameText-equal names together, so each run of equal names is one player's
  // count.
  SortNames(credited);
  std::string text;
  int best = 0, tied = 0;
  for (std::size_t i = 0; i < credited.size();) {
    std::size_t j = i;
    while (j < credited.size() && vb::SameText(credited[j], credited[i])) ++j;
    const int count = static_cast<int>(j - i);
    // Example: credited {A, B, A, C, B} sorts to runs A:2, B:2, C:1, which gives "2 - A || B". An
    // empty list leaves tied at 0 and returns "".
    if (count > best) {
      best = count;
      text = N(count) + " - " + credited[i];
      tied = 1;
    } else if (count == best) {
      text += " || " + credited[i];
      ++tied;
    }
    i = j;
  }
  return tied >= CountFormPlayers ? N(best) + " - " + N(tied) + " Players" : text;
}

std::string WinsText(const SeasonStatsSource& s, FirstTieBreaker tie, const WeekVisited& visited) {
  return TallyOverWeeks(s, visited, false, [tie](const std::vector<WeekEntry>& p) { return WeekWinners(p, tie); });
}

std::string LastPlaceText(const SeasonStatsSource& s, FirstTieBreaker tie, const WeekVisited& visited) {
  return TallyOverWeeks(s, visited, false, [tie](const std::vector<WeekEntry>& p) { return WeekLastPlace(p, tie); });
}

std::string TotalScoreWinsText(const SeasonStatsSource& s, const WeekVisited& visited) {
  return TallyOverWeeks(s, visited, true, [](const std::vector<WeekEntry>& players) {
    std::optional<float> closest;
    for (const WeekEntry& e : players)
      if (e.Distance >= 0 && e.Distance < NoTieBreaker && (!closest || e.Distance < *closest)) closest = e.Distance;
    std::vector<std::string> credited;
    for (const WeekEntry& e : players)
      if (closest && e.Distance == *closest) credited.push_back(e.Player);
    return credited;
  });
}

std::string YtdStatText(const SeasonStatsSource& s, StatsMeasure measure, StatsEnd end) {
  // A minimum of -1 weeks lets every row with a measure of 0 or more take part.
  const std::vector<StatsPlayer> rows = YtdOrdered(s, measure, end, -1);
  if (rows.empty()) return "";
  const int v = YtdValue(rows.front(), measure);
  std::string text = N(v) + " - " + WeeksPlayed(rows.front());
  int tied = 1;
  // The rows are sorted by the measure, so the ties at the head are contiguous. Only equality of
  // the measure counts as a tie here.
  for (std::size_t i = 1; i < rows.size() && YtdValue(rows[i], measure) == v; ++i, ++tied)
    text += " || " + WeeksPlayed(rows[i]);
  return tied >= CountFormPlayers ? N(v) + " - " + N(tied) + " Players" : text;
}

std::string OneWeekText(const SeasonStatsSource& s, StatsMeasure measure, StatsEnd end, FirstTieBreaker tie,
                        const WeekVisited& visited) {
  const bool byTeams = measure == StatsMeasure::Teams;
  std::optional<int> kept;
  // For Most, kept starts at 0, so a week restarts the text only when its best is above 0. A best
  // of 0 is appended as a tie. For Least, the first counted week always restarts.
  if (end == StatsEnd::Most) kept = 0;
  std::string text;
  DistinctNames tied;
  const auto append = [&](const WeekEntry& e, int week) {
    const std::string entry = e.Player + " (Wk " + N(week) + ")";
    text += text.empty() ? N(WeekValue(e, measure)) + " - " + entry : " || " + entry;
    tied.Add(e.Player);
  };
  for (int week = 1; week <= s.WeekCount; ++week) {
    // Counted with the same measure guarantees PlayersOf returns at least one row, so rows.front()
    // exists.
    if (s.Counted(week, byTeams)) {
      const std::vector<WeekEntry> rows = OneWeekOrdered(s.PlayersOf(week, byTeams), measure, end, tie);
      const int v = WeekValue(rows.front(), measure);
      const bool restarts = !kept || Toward(end, v, *kept) < 0;
      if (restarts) {
        kept = v;
        text.clear();
        tied.Clear();
      }
      if (restarts || v == *kept)
        for (std::size_t i = 0; i < rows.size() && WeekValue(rows[i], measure) == v; ++i) append(rows[i], week);
    }
    visited(week);
  }
  if (tied.Count() >= CountFormPlayers) return N(*kept) + " - " + N(tied.Count()) + " Players";
  return text;
}

std::string AverageStatText(const SeasonStatsSource& s, StatsMeasure measure, StatsEnd end,
                            const std::function<bool(const std::string&)>& fitsOneLine) {
  const std::vector<StatsPlayer> rows = YtdOrdered(s, measure, end, AverageMinimumWeeks);
  // Nobody with more than AverageMinimumWeeks weeks gives the fixed "6 Week Minimum" text.
  if (rows.empty()) return SixWeekMinimum;
  const auto average = [&](const StatsPlayer& p) {
    // The division is done in double and narrowed to float, and ties compare those float values.
    return static_cast<float>(static_cast<double>(YtdValue(p, measure)) / p.Weeks);
  };
  const auto restart = [&](const StatsPlayer& p) {
    return AverageText(YtdValue(p, measure), p.Weeks) + " - " + WeeksPlayed(p);
  };
  float best = average(rows.front());
  std::string text = restart(rows.front());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const float a = average(rows[i]);
    // The rows are ordered by total, not by average, so a later row can still restart. For Most,
    // 60 points in 8 weeks (7.5) sorts before 50 in 6 (8.33), and the second row restarts the
    // text.
    if (Toward(end, a, best) < 0) {
      best = a;
      text = restart(rows[i]);
    } else if (a == best && fitsOneLine(text)) {
      text += " || " + WeeksPlayed(rows[i]);
    }
  }
  return text;
}

PickedTeamTexts PickedTeams(const SeasonStatsSource& s, const WeekVisited& visited) {
  std::vector<int> totals(s.Teams.size(), 0);
  std::vector<std::string> teamKeys;
  // Each season team's key is computed once and compared against every week's pick keys.
  for (const std::string& team : s.Teams) teamKeys.push_back(TeamKey(team));
  for (int week = 1; week <= s.WeekCount; ++week) {
    const StatsWeek& w = s.Week(week);
    // Unsaved weeks and weeks without games add nothing to any team but are still reported to
    // visited.
    if (w.Saved && !w.Games.empty()) {
      const std::vector<KeyedGame> games = KeyedGames(w);
      for (std::size_t t = 0; t < s.Teams.size(); ++t) totals[t] += PicksOf(games, teamKeys[t]);
    }
    visited(week);
  }
  // The same totals are walked twice, once toward each end, so a single pass over the weeks serves
  // both texts.
  return {TeamsAtEnd(s.Teams, totals, StatsEnd::Most), TeamsAtEnd(s.Teams, totals, StatsEnd::Least)};
}

}  // namespace vd
