// The season statistics through Tools > Stats > Season on seasons saved week by week: the StatsList line by line,
// each statistic's ties and text forms, the one-line rule of the averages, the progress step and every cancel
// point, and Esc or a database error leaving no window.
#include <gtest/gtest.h>

#include "app/window/footer_text.h"
#include "app/window/long_operation.h"
#include "platform/forms/constants.h"
#include "tests/totals/stats_fixture.h"
#include "totals/season_stats.h"
#include "totals/stats_window.h"

namespace vd::test {
namespace {

class SeasonStatsTest : public StatsTest {
protected:
  // The Show box decides whether the Picked Team lines and their progress steps are produced;
  // StatsStepTest gets 38 lines with it checked and 34 without.
  void ShowTeams(bool on) { w.options().Box(OptionBox::Show).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }

  // Two weeks of one game, three players picking its teams.
  void TwoWeeks() {
    // Worked totals: Bob has 8 + 12 = 20 points and 2 + 3 = 5 teams; Cid has 6 + 4 = 10 points.
    // Bears are picked by Ann in week 1 and by Cid in both weeks, 3 in all. Lions are picked by
    // Bob in both weeks and by Ann in week 2, also 3.
    MakeWeeks(2);
    SaveWeek(1, {{"Ann", 10, 2, 2, {"Bears"}}, {"Bob", 8, 2, 5, {"Lions"}}, {"Cid", 6, 1, NoTieBreaker, {"Bears"}}});
    SaveWeek(2, {{"Ann", 4, 1, NoTieBreaker, {"Lions"}}, {"Bob", 12, 3, 0, {"Lions"}}, {"Cid", 4, 1, 7, {"Bears"}}});
  }

  // The line that starts with the label.
  std::string LineOf(const std::string& label) const {
    // Matches by prefix. A missing label returns a marker string instead of failing, so an EXPECT
    // shows which line was absent.
    for (const std::string& line : StatsLines())
      if (line.rfind(label, 0) == 0) return line;
    return "<no line " + label + ">";
  }

  // Checks that the window exists before asking whether it is Loaded or Visible.
  bool Shown() const { return StatsWindow() && StatsWindow()->Loaded() && StatsWindow()->Visible(); }
};

TEST_F(SeasonStatsTest, TheListHoldsEveryStatisticLineByLine) {
  TwoWeeks();
  ShowTeams(true);
  ChooseSeasonStats();
  ASSERT_TRUE(Shown());
  // Worked lines: Ann tops week 1 with 10 and Bob tops week 2 with 12, so they tie on one win. Cid
  // is last in week 1 and Ann in week 2. Only two weeks exist, so every average shows the six-week
  // minimum.
  const std::vector<std::string> expected = {
      "",
      "Most Wins : 1 - Ann || Bob",
      "",
      "Most Points (YTD) :  20 - Bob (2 Wks)",
      "",
      "Most Teams (YTD) :  5 - Bob (2 Wks)",
      "",
      "Most Points (1 Week) :  12 - Bob (Wk 2)",
      "",
      "Most Teams (1 Week) :  3 - Bob (Wk 2)",
      "",
      "Best Avg (Points) :  6 Week Minimum",
      "",
      "Best Avg (Teams) :  6 Week Minimum",
      "",
      "Most Total Score Wins :  1 - Ann || Bob",
      "",
      "Most Picked Team :  3 - Bears || Lions",
      B(85),
      "",
      "Most Last Place : 1 - Ann || Cid",
      "",
      "Least Points (YTD) :  10 - Cid (2 Wks)",
      "",
      "Least Teams (YTD) :  2 - Cid (2 Wks)",
      "",
      "Least Points (1 Week) :  4 - Ann (Wk 2) || Cid (Wk 2)",
      "",
      "Least Teams (1 Week) :  1 - Cid (Wk 1) || Ann (Wk 2) || Cid (Wk 2)",
      "",
      "Worst Avg (Points) :  6 Week Minimum",
      "",
      "Worst Avg (Teams) :  6 Week Minimum",
      "",
      "Least Picked Team :  3 - Bears || Lions",
      "",
      B(8) + std::string(FooterText) + B(9),
      "",
  };
  EXPECT_EQ(StatsLines(), expected);
  EXPECT_EQ(StatsWindow()->LblStats.Caption(), " Vandreth Stats");
  EXPECT_FALSE(w.Enabled()) << "the main window waits for the Stats window";
  // Once the window is up, the teams flag, the busy flag and the run state are all back to rest.
  EXPECT_FALSE(w.StatsWithTeams());
  EXPECT_FALSE(BusyFlag(w));
  EXPECT_EQ(w.RunState, Idle);
}

// The list length and the progress steps per week expected for one setting of the Show box.
struct StepCase {
  bool withTeams;
  std::size_t lines;
  int stepsPerWeek;
};

class StatsStepTest : public SeasonStatsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StatsStepTest, TeamLinesAndProgressStepsFollowTheOption) {
  const StepCase c = GetParam();
  TwoWeeks();
  ShowTeams(c.withTeams);
  int barAfterWins = -1;
  // The strip's first pause, then the one after the wins line: two weeks visited.
  host.Clock().AtPause(host.Clock().Pauses() + 2, [&] { barAfterWins = w.ProgBar.Width(); });
  ChooseSeasonStats();
  const std::vector<std::string> lines = StatsLines();
  ASSERT_EQ(lines.size(), c.lines);
  EXPECT_EQ(lines[15], "Most Total Score Wins :  1 - Ann || Bob");
  // Without teams, the Picked Team line is absent, so the B(85) line moves up to index 16.
  EXPECT_EQ(lines[16], c.withTeams ? "" : B(85));
  // LineOf's marker for a missing line fails the prefix test, so this holds only when the Picked
  // lines are shown.
  EXPECT_EQ(LineOf("Most Picked Team").rfind("Most Picked", 0) == 0, c.withTeams);
  EXPECT_EQ(LineOf("Least Picked Team").rfind("Least Picked", 0) == 0, c.withTeams);
  // Worked numbers: with teams, 4750 / (8 × 2 + 2) = 263.9 rounds to 264, and three steps make
  // 792. Without teams, 4750 / 16 = 296.875 rounds to 297, and three steps make 891.
  const int step = static_cast<int>(std::lround(4750.0 / (c.stepsPerWeek * 2 + 2)));
  EXPECT_EQ(barAfterWins, step * 3);
}

INSTANTIATE_TEST_SUITE_P(Teams, StatsStepTest,
                         ::testing::Values(StepCase{true, 38, 8}, StepCase{false, 34, 7}));

// Week 1 has every score at zero, yet it still yields exactly one winner and one last place.
TEST_F(SeasonStatsTest, AWeekWhoseBestIsZeroCreditsOneWinAndOneLastPlace) {
  MakeWeeks(2);
  SaveWeek(1, {{"Ann", 0, 0}, {"Bob", 0, 0}, {"Cid", 0, 0}});
  SaveWeek(2, {{"Ann", 10, 2, 1}, {"Bob", 5, 1, 4}, {"Cid", 5, 1, 4}});
  ChooseSeasonStats();
  // Week 1 ranks by the year to date: Ann first; Bob and Cid tie and go by name, so Cid is last.
  EXPECT_EQ(LineOf("Most Wins"), "Most Wins : 2 - Ann");
  EXPECT_EQ(LineOf("Most Last Place"), "Most Last Place : 2 - Cid");
}

struct TieOrderCase {
  bool teamsFirst;
  const char* wins;
  const char* lastPlace;
};

class StatsTieOrderTest : public SeasonStatsTest, public ::testing::WithParamInterface<TieOrderCase> {};

// Ann and Bob share the best points, Cid and Dee the worst: Ann and Cid by the distance, Bob and Dee by the teams.
TEST_P(StatsTieOrderTest, TheFirstTieBreakerDecidesTheWinnerAndTheLastPlace) {
  const TieOrderCase c = GetParam();
  MakeWeeks(1);
  SaveWeek(1, {{"Ann", 30, 5, 1}, {"Bob", 30, 6, 4}, {"Cid", 10, 3, 9}, {"Dee", 10, 2, 2}});
  // OptTie(1) puts the teams first among the tie-breakers; OptTie(0) puts the total score first.
  w.options().OptTie(c.teamsFirst ? 1 : 0).SetValue(true);
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Most Wins"), std::string("Most Wins : ") + c.wins);
  EXPECT_EQ(LineOf("Most Last Place"), std::string("Most Last Place : ") + c.lastPlace);
}

// The name generator makes each case's name readable in the test output.
INSTANTIATE_TEST_SUITE_P(Orders, StatsTieOrderTest,
                         ::testing::Values(TieOrderCase{false, "1 - Ann", "1 - Cid"},
                                           TieOrderCase{true, "1 - Bob", "1 - Dee"}),
                         [](const auto& info) { return info.param.teamsFirst ? "TeamsFirst" : "TotalScoreFirst"; });

struct TieCase {
  int winners;
  const char* text;
};

class StatsTieTest : public SeasonStatsTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(StatsTieTest, ThreeTiedPlayersAreNamedAndFourAreCounted) {
  const TieCase c = GetParam();
  const std::vector<std::string> names = {"Dan", "Bea", "Ann", "Cal"};
  MakeWeeks(c.winners);
  for (int week = 1; week <= c.winners; ++week) {
    std::vector<PlayerWeek> players;
    // In week n only player n - 1 scores 20, so each of the c.winners players wins once. The tied
    // names are listed in name order, not in insertion order.
    for (int i = 0; i < c.winners; ++i) players.push_back({names[i], i == week - 1 ? 20 : 10, 3});
    SaveWeek(week, players);
  }
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Most Wins"), std::string("Most Wins : ") + c.text);
}

INSTANTIATE_TEST_SUITE_P(Wins, StatsTieTest,
                         ::testing::Values(TieCase{3, "1 - Ann || Bea || Dan"}, TieCase{4, "1 - 4 Players"}));

struct TeamTieCase {
  std::vector<std::string> teams;
  const char* least;
};

class StatsTeamTieTest : public SeasonStatsTest, public ::testing::WithParamInterface<TeamTieCase> {};

TEST_P(StatsTeamTieTest, FiveTiedTeamsAreNamedAndSixAreCounted) {
  const TeamTieCase c = GetParam();
  // Only Bears is picked, so every other team ties at 0. Five are listed by name in order; with
  // six, they are counted instead.
  MakeWeeks(1, c.teams);
  SaveWeek(1, {{"Ann", 5, 1, 1, {"Bears"}}, {"Bob", 3, 1, 2, {"Bears"}}});
  ShowTeams(true);
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Most Picked Team"), "Most Picked Team :  2 - Bears");
  EXPECT_EQ(LineOf("Least Picked Team"), std::string("Least Picked Team :  ") + c.least);
}

INSTANTIATE_TEST_SUITE_P(
    Teams, StatsTeamTieTest,
    ::testing::Values(TeamTieCase{{"Lions", "Bears", "Vikings", "Packers", "Giants", "Eagles"},
                                  "0 - Eagles || Giants || Lions || Packers || Vikings"},
                      TeamTieCase{{"Lions", "Bears", "Vikings", "Packers", "Giants", "Eagles", "Jets"},
                                  "0 -  6 Teams"}));

// A team's game is the first game row that has it at home, else away; the tie-breaker row holds guesses, not picks.
TEST_F(SeasonStatsTest, PicksCountOnTheTeamsKeyInItsGameRow) {
  // "New York" is a separate team from "New York Giants", and "new york giants" still counts for
  // the Giants. The last argument is the tie-breaker row, whose picks are not counted, so Lions
  // get 2 (Bob and Cid), not 3.
  MakeWeeks(1, {"New York Giants", "New York", "Bears", "Lions"});
  SaveWeek(1,
           {{"Ann", 5, 1, 1, {"Bears", "New York Giants"}},
            {"Bob", 3, 1, 2, {"Lions", "new york giants"}},
            {"Cid", 2, 1, 3, {"Lions", "New York"}}},
           {{"Bears", "Lions"}, {"New York", "New York Giants"}}, {"Lions", "Bears"});
  ShowTeams(true);
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Most Picked Team"), "Most Picked Team :  2 - Lions || New York Giants");
  EXPECT_EQ(LineOf("Least Picked Team"), "Least Picked Team :  1 - Bears || New York");
}

// Ann is best in both weeks 1 and 2 and is listed for each. That gives four entries but only three
// distinct players, so they are named rather than summed up as "4 Players".
TEST_F(SeasonStatsTest, TheSamePlayerBestInTwoWeeksIsListedTwiceAndCountedOnce) {
  MakeWeeks(3);
  SaveWeek(1, {{"Ann", 50, 8, 1}, {"Bob", 20, 4, 2}});
  SaveWeek(2, {{"Ann", 50, 8, 1}, {"Bob", 50, 8, 1}});
  SaveWeek(3, {{"Cid", 50, 8, 1}, {"Bob", 10, 2, 2}});
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Most Points (1 Week)"),
            "Most Points (1 Week) :  50 - Ann (Wk 1) || Ann (Wk 2) || Bob (Wk 2) || Cid (Wk 3)");
}

// Five weeks is below the minimum, so all four average lines show the minimum text.
TEST_F(SeasonStatsTest, NobodyWithSixWeeksGivesTheSixWeekMinimum) {
  MakeWeeks(5);
  for (int week = 1; week <= 5; ++week) SaveWeek(week, {{"Ann", 58, 9}, {"Bob", 20, 4}});
  ChooseSeasonStats();
  for (const char* label : {"Best Avg (Points)", "Best Avg (Teams)", "Worst Avg (Points)", "Worst Avg (Teams)"})
    EXPECT_EQ(LineOf(label), std::string(label) + " :  6 Week Minimum");
}

TEST_F(SeasonStatsTest, AveragesThatLookAlikeAreNoTie) {
  MakeWeeks(7);
  // 601 / 6 and 701 / 7 both show 100.1; 58 / 6 is cut to 9.666.
  const int ann[] = {101, 100, 100, 100, 100, 100}, bob[] = {101, 100, 100, 100, 100, 100, 100};
  for (int week = 1; week <= 7; ++week) {
    std::vector<PlayerWeek> players = {{"Bob", bob[week - 1], 10}};
    if (week <= 6) players.push_back({"Ann", ann[week - 1], 10});
    // Cid plays only six weeks: 4 × 10 + 2 × 9 = 58, an average of 9.666.
    if (week <= 6) players.push_back({"Cid", week <= 4 ? 10 : 9, week <= 4 ? 1 : 2});
    SaveWeek(week, players);
  }
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Best Avg (Points)"), "Best Avg (Points) :  100.1 - Ann (6 Wks)");
  EXPECT_EQ(LineOf("Worst Avg (Points)"), "Worst Avg (Points) :  9.666 - Cid (6 Wks)");
}

// Eight players share a 30-point average. The listing must stop before a tie that would wrap the
// label onto a second line.
TEST_F(SeasonStatsTest, TiedAveragesStopWhereTheHeaderLineEnds) {
  MakeWeeks(6);
  std::vector<PlayerWeek> players;
  for (int i = 0; i < 8; ++i) players.push_back({"Longer Player " + std::to_string(10 + i), 30, 6});
  for (int week = 1; week <= 6; ++week) SaveWeek(week, players);
  ChooseSeasonStats();
  const std::string label = "Best Avg (Points) :  ";
  const std::string text = LineOf(label).substr(label.size());
  const std::size_t last = text.rfind(" || ");
  ASSERT_NE(last, std::string::npos);
  // The full list would be "30 - " plus eight entries, less the final separator; a shorter text
  // shows that ties were dropped.
  EXPECT_LT(text.size(), std::string("30 - ").size() + 8 * std::string("Longer Player 10 (6 Wks) || ").size() - 4)
      << "not every tie is listed";
  // A separate FrmStats measures the text, so the shown window's caption is left unchanged, as the
  // last check confirms.
  FrmStats measure(w);
  measure.LblStats.SetCaption(text.substr(0, last));
  EXPECT_LT(measure.LblStats.Height(), 300) << "the text before the last tie fitted one line";
  measure.LblStats.SetCaption(text);
  EXPECT_GE(measure.LblStats.Height(), 300) << "the last tie went past it";
  EXPECT_EQ(StatsWindow()->LblStats.Caption(), " Vandreth Stats");
}

TEST_F(SeasonStatsTest, AGuessThreeUnderBeatsOneThreeOver) {
  MakeWeeks(2);
  // Ann, Bob and Cid tie in week 1 on points and teams. Ann and Cid with a guess of 3 share the
  // total score win over Bob's 3.5.
  SaveWeek(1, {{"Ann", 10, 2, 3}, {"Bob", 10, 2, 3.5}, {"Cid", 10, 2, 3}});
  SaveWeek(2, {{"Ann", 10, 2}, {"Bob", 12, 2}});
  ChooseSeasonStats();
  EXPECT_EQ(LineOf("Most Total Score Wins"), "Most Total Score Wins :  1 - Ann || Cid");
}

TEST_F(SeasonStatsTest, EveryCancelPointEndsTheGatheringThere) {
  MakeWeeks(5);
  for (int week = 1; week <= 5; ++week) SaveWeek(week, {{"Ann", 10, 2}, {"Bob", 8, 2}});
  ShowTeams(true);
  // The start, the five first-half lines, the picked teams at weeks 1 and 5, the four second-half points, the
  // untested pause after the least teams, and the end.
  const int full = 14;
  const int untested = 13;
  // Pauses are counted from the current clock, so each run is measured on its own.
  int before = host.Clock().Pauses();
  w.MnuStats_Click(0);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(host.Clock().Pauses() - before, full);
  // Unloading the window lets each Esc run start with no Stats window present.
  StatsWindow()->Unload();
  for (int at = 1; at <= full; ++at) {
    before = host.Clock().Pauses();
    host.Clock().KeyAtPause(before + at, w, vb::vbKeyEscape);
    w.MnuStats_Click(0);
    EXPECT_FALSE(Shown()) << at;
    // The pause that finds Esc, then the one of the discard.
    EXPECT_EQ(host.Clock().Pauses() - before, (at == untested ? at + 1 : at) + 1) << at;
    EXPECT_TRUE(w.Enabled()) << at;
  }
}

struct DiscardCase {
  const char* what;
  bool byEsc;
};

class StatsDiscardTest : public SeasonStatsTest, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(StatsDiscardTest, EscOrADatabaseErrorLeavesNoWindowAndAnEnabledMainWindow) {
  TwoWeeks();
  ShowTeams(true);
  // Esc at the third pause of the run, or a deleted Week2 table that makes gathering fail partway
  // through.
  if (GetParam().byEsc) host.Clock().KeyAtPause(host.Clock().Pauses() + 3, w, vb::vbKeyEscape);
  else Season().TableDefs().Delete("Week2");
  ChooseSeasonStats();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(BusyFlag(w));
  EXPECT_FALSE(w.LblFrm(1).Visible());
  EXPECT_FALSE(w.StatsWithTeams());
  EXPECT_EQ(w.RunState, Idle);
}

INSTANTIATE_TEST_SUITE_P(Discard, StatsDiscardTest,
                         ::testing::Values(DiscardCase{"Esc", true}, DiscardCase{"missing week table", false}),
                         [](const auto& info) { return info.param.byEsc ? "Esc" : "DatabaseError"; });

}  // namespace
}  // namespace vd::test
