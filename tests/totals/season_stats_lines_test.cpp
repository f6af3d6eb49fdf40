// The picked teams and the one-week ties, counted from the season as read, equal the straight count: every pick of
// a team's first home game (else its first visit) taken apart and compared, every tied name compared with every
// other. Picks blank, without a bar, with points of their own, names that differ in case or only by an accent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/week/cell_text.h"
#include "platform/text/search.h"
#include "totals/season_stats_lines.h"

namespace vd::test {
namespace {

const WeekVisited Ignored = [](int) {};

StatsPlayer Player(const std::string& name, std::vector<int> points) {
  StatsPlayer p;
  p.Player = name;
  p.Teams = points;
  p.Distance.assign(points.size(), 1.0f);
  p.Points = std::move(points);
  p.Weeks = static_cast<int>(p.Points.size());
  return p;
}

SeasonStatsSource PickedSeason() {
  SeasonStatsSource s;
  s.WeekCount = 3;
  s.Teams = {"Bears", "Colts", "Hawks", "Jets", "Lions"};
  StatsWeek week1{true, {{"Bears", "Colts", {"Bears |12", "Bears |3", "Colts|7", "", "bears | 1", "Colts"}},
                         {"Hawks", "Jets", {"Jets |2", "Jets |2", " Hawks|4", "Hawks|", "|5", "Lions |1"}}}};
  // A team that plays twice: its first home game counts.
  StatsWeek week2{true, {{"Jets", "Lions", {"Lions |9", "Jets |1", "Lions|2"}},
                         {"Lions", "Bears", {"Lions |3", "Lions |4", "Bears |8"}}}};
  StatsWeek unsaved{false, {{"Bears", "Colts", {"Bears |1"}}}};
  s.Weeks = {week1, week2, unsaved};
  return s;
}

// The team's picks of a week, straight from the stored texts.
int StraightPicks(const StatsWeek& week, const std::string& team) {
  for (bool home : {true, false})
    for (const StatsGame& g : week.Games)
      if (SameTeam(home ? g.Home : g.Visitor, team)) {
        int picks = 0;
        for (const std::string& pick : g.Picks)
          if (SameTeam(ReadStoredPick(pick).team, team)) ++picks;
        return picks;
      }
  return 0;
}

TEST(PickedTeamsTest, CountsAsEveryPickTakenApart) {
  const SeasonStatsSource s = PickedSeason();
  std::vector<int> totals;
  for (const std::string& team : s.Teams) {
    int total = 0;
    for (const StatsWeek& week : s.Weeks)
      if (week.Saved) total += StraightPicks(week, team);
    totals.push_back(total);
  }
  // Bears 3 + 1, Colts 2, Hawks 2, Jets 2 + 1, Lions 2 (its home game of week 2).
  EXPECT_EQ(totals, (std::vector<int>{4, 2, 2, 3, 2}));
  const PickedTeamTexts texts = PickedTeams(s, Ignored);
  EXPECT_EQ(texts.Most, "4 - Bears");
  EXPECT_EQ(texts.Least, "2 - Colts || Hawks || Lions");
}

TEST(PickedTeamsTest, AWeekWithNoGamesStoredCountsNothing) {
  SeasonStatsSource s = PickedSeason();
  s.Weeks[0].Games.clear();
  const PickedTeamTexts texts = PickedTeams(s, Ignored);
  EXPECT_EQ(texts.Most, "2 - Lions");
}

// The distinct names among `names`, as SameText tells them apart.
int StraightDistinct(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    bool seen = false;
    for (const std::string& k : kept) seen = seen || vb::SameText(k, name);
    if (!seen) kept.push_back(name);
  }
  return static_cast<int>(kept.size());
}

TEST(OneWeekTiesTest, CountTheNamesAsSameTextTellsThemApart) {
  struct Case {
    std::vector<std::string> names;
    const char* text;
  };
  const Case cases[] = {
      {{"Ann", "ANN", "ann", "Bob"}, nullptr},
      {{"Jörg", "JÖRG", "Jorg", "Bob"}, nullptr},
      {{"Ann", "Bob", "Cid", "Dee"}, "9 - 4 Players"},
      {{"Ann", "Ann", "Ann", "Ann"}, nullptr},
      {{"Ann ", "Ann", "Bob", "Cid"}, "9 - 4 Players"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names[0] + "/" + c.names[1] + "/" + c.names[2]);
    SeasonStatsSource s;
    s.WeekCount = 2;
    s.Weeks = {StatsWeek{true, {}}, StatsWeek{true, {}}};
    // Every name ties at 9 in one of the weeks.
    for (std::size_t i = 0; i < c.names.size(); ++i)
      s.Players.push_back(Player(c.names[i], i % 2 == 0 ? std::vector<int>{9, 1} : std::vector<int>{1, 9}));
    const std::string text = OneWeekText(s, StatsMeasure::Points, StatsEnd::Most, TotalScoreFirst, Ignored);
    const int distinct = StraightDistinct(c.names);
    EXPECT_EQ(text.find("Players") != std::string::npos, distinct >= 4) << text;
    if (c.text) {
      EXPECT_EQ(text, c.text);
    }
  }
}

}  // namespace
}  // namespace vd::test
