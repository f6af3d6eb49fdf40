/*
 * Checks the ranking functions case by case. Each week case starts from rows in a scrambled order
 * and ranks them with WeekRanking under one tie-breaker. It then compares both the resulting name
 * order and the places CompetitionRank gives from that order. Season cases do the same through
 * YtdRanking and YtdPlaces. Places follow a one-two-two-four pattern: tied rows share a place and
 * the next row takes its own position, but in these cases rows with zero or unset points share
 * nothing. Each test is named after its case's Name, so a failure names the rule it broke.
 */
#include "totals/rankings.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

// Works for both WeekEntry and YtdEntry, since it reads only their Player field.
template <typename Entry>
std::vector<std::string> Names(const std::vector<Entry>& rows) {
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(r.Player);
  return names;
}

struct WeekCase {
  const char* Name;
  std::vector<WeekEntry> Rows;  // in a scrambled order
  FirstTieBreaker Tie;
  std::vector<std::string> Order;
  // One place per ranked row, in the order given by Order.
  std::vector<int> Places;
};

class WeekRankingTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekRankingTest, OrdersAndPlaces) {
  const WeekCase& c = GetParam();
  // Places are computed from the ranked vector alone, so an ordering fault also shows up as wrong
  // places.
  const std::vector<WeekEntry> ranked = WeekRanking(c.Rows, c.Tie);
  EXPECT_EQ(Names(ranked), c.Order);
  // In the first case Bob and Cid tie on 40, 9 and 3, giving 1,2,2,4. In the year-to-date case Dan
  // leads on 22 YTD teams, and Ann comes before bob by name regardless of case. Cid trails on 80
  // YTD points, yet all four keep place 1 because their week values are equal.
  EXPECT_EQ(CompetitionRank(ranked), c.Places);
}

// Player, points, teams, distance, YTD points, YTD teams.
INSTANTIATE_TEST_SUITE_P(
    Weeks, WeekRankingTest,
    ::testing::Values(
        WeekCase{"EqualRowsSharePlaceAndTheNextTakesHisPosition",
                 {{"Dan", 30, 8, 2, 0, 0}, {"Ann", 50, 10, 1, 0, 0}, {"Cid", 40, 9, 3, 0, 0}, {"Bob", 40, 9, 3, 0, 0}},
                 TotalScoreFirst, {"Ann", "Bob", "Cid", "Dan"}, {1, 2, 2, 4}},
        WeekCase{"ALeaderWithNoPointsSharesNothing",
                 {{"Bob", 0, 0, 1000, 0, 0}, {"Ann", 0, 0, 1000, 0, 0}, {"Cid", 0, 0, 1000, 0, 0}},
                 TotalScoreFirst, {"Ann", "Bob", "Cid"}, {1, 2, 3}},
        WeekCase{"ALeaderWithNothingStoredSharesNothing",
                 {{"Bob", -1, -1, 1000, 0, 0}, {"Ann", -1, -1, 1000, 0, 0}},
                 TotalScoreFirst, {"Ann", "Bob"}, {1, 2}},
        WeekCase{"TotalScoreFirstLetsTheDistanceDecideBeforeTheTeams",
                 {{"Ann", 40, 11, 5.5f, 0, 0}, {"Bob", 40, 9, 2, 0, 0}},
                 TotalScoreFirst, {"Bob", "Ann"}, {1, 2}},
        WeekCase{"TeamsFirstLetsTheTeamsDecideBeforeTheDistance",
                 {{"Ann", 40, 11, 5.5f, 0, 0}, {"Bob", 40, 9, 2, 0, 0}},
                 TeamsFirst, {"Ann", "Bob"}, {1, 2}},
        WeekCase{"EqualPointsAndDistanceButOtherTeamsDoNotShare",
                 {{"Ann", 40, 9, 2, 0, 0}, {"Bob", 40, 10, 2, 0, 0}},
                 TotalScoreFirst, {"Bob", "Ann"}, {1, 2}},
        WeekCase{"NoTieBreakerRanksAfterEveryRealDistanceAndTwoWithoutAGuessAreEqual",
                 {{"Ann", 40, 9, NoTieBreaker, 0, 0}, {"Bob", 40, 9, 999.5f, 0, 0}, {"Cid", 40, 9, NoTieBreaker, 0, 0}},
                 TotalScoreFirst, {"Bob", "Ann", "Cid"}, {1, 2, 2}},
        WeekCase{"AGuessOverTheTotalLosesToTheSameDistanceUnder",
                 {{"Over", 40, 9, 3.5f, 0, 0}, {"Under", 40, 9, 3, 0, 0}},
                 TotalScoreFirst, {"Under", "Over"}, {1, 2}},
        WeekCase{"YearToDateThenNameBreakTheRestButDoNotSplitThePlace",
                 {{"Cid", 40, 9, 2, 80, 20}, {"bob", 40, 9, 2, 90, 20}, {"Ann", 40, 9, 2, 90, 20}, {"Dan", 40, 9, 2, 90, 22}},
                 TotalScoreFirst, {"Dan", "Ann", "bob", "Cid"}, {1, 1, 1, 1}},
        WeekCase{"APlayerNotStoredRanksBelowEveryStoredOne",
                 {{"Late", -1, -1, 1000, 200, 40}, {"Ann", 0, 0, 1000, 0, 0}, {"Bob", 12, 3, 1000, 0, 0}},
                 TotalScoreFirst, {"Bob", "Ann", "Late"}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.Name); });

// An empty input yields an empty places vector rather than failing.
TEST(CompetitionRankTest, AnEmptyRankingHasNoPlaces) { EXPECT_TRUE(CompetitionRank({}).empty()); }

struct YtdCase {
  const char* Name;
  std::vector<YtdEntry> Rows;
  std::vector<std::string> Order;
  std::vector<int> Places;
};

class YtdRankingTest : public ::testing::TestWithParam<YtdCase> {};

// Season ranks use points, then teams, then name regardless of case. In the first case abe and Cid
// tie at 90 and 20, giving 1,2,3,3. Rows with -1 weeks are left out, and all-zero rows get 1,2,3.
TEST_P(YtdRankingTest, OrdersAndPlaces) {
  const YtdCase& c = GetParam();
  const std::vector<YtdEntry> ranked = YtdRanking(c.Rows);
  EXPECT_EQ(Names(ranked), c.Order);
  EXPECT_EQ(YtdPlaces(ranked), c.Places);
}

// Player, YTDP, YTDT, Wks.
INSTANTIATE_TEST_SUITE_P(
    Seasons, YtdRankingTest,
    ::testing::Values(
        YtdCase{"PointsThenTeamsThenName",
                {{"Cid", 90, 20, 3}, {"Ann", 100, 25, 3}, {"Bob", 90, 22, 3}, {"abe", 90, 20, 2}},
                {"Ann", "Bob", "abe", "Cid"}, {1, 2, 3, 3}},
        YtdCase{"RowsWithoutAnyWeekColumnValueAreLeftOut",
                {{"Ann", 10, 2, -1}, {"Bob", 5, 1, 0}},
                {"Bob"}, {1}},
        YtdCase{"ALeaderWithNoPointsSharesNothing",
                {{"Bob", 0, 0, 0}, {"Ann", 0, 0, 0}, {"Cid", 0, 0, 1}},
                {"Ann", "Bob", "Cid"}, {1, 2, 3}},
        YtdCase{"TiesGiveOneTwoTwoFour",
                {{"A", 50, 10, 2}, {"B", 40, 9, 2}, {"C", 40, 9, 2}, {"D", 30, 9, 2}},
                {"A", "B", "C", "D"}, {1, 2, 2, 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vd
