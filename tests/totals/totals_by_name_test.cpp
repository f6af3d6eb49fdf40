// The current week and the year to date listed by name, each player keeping the place his ranked row shows.
#include <gtest/gtest.h>

#include "tests/totals/totals_fixture.h"
#include "totals/totals_by_name.h"
#include "totals/totals_rows.h"

namespace vd::test {
namespace {

class ByNameTest : public TotalsTest {
protected:
  void ByName(TotalsListKindValue kind) { FillTotalsListByName(w, kind); }

  // Players N001, N002, ... ranked in the order of their names, each on his own place.
  void RankedField(int players) {
    MakeWeeks(1);
    for (int i = 1; i <= players; ++i) {
      const std::string n = std::to_string(i);
      const std::string name = "N" + std::string(3 - n.size(), '0') + n;
      AddPlayer(name);
      SetResult(name, 1, 200 - i, 5, 3);
    }
  }

  // The first cells of the player rows, without their 35 trailing blanks.
  std::vector<std::string> Places() const {
    std::vector<std::string> firsts;
    const std::vector<ListRow> rows = Rows();
    for (std::size_t r = 3; r < rows.size(); ++r)
      if (rows[r][0] && rows[r][2]) firsts.push_back(rows[r][0]->substr(0, rows[r][0]->size() - 35));
    return firsts;
  }
};

struct AlignedPlacesCase {
  int players;
  std::vector<std::pair<int, std::string>> firsts;  // index among the player rows, its first cell
};

class AlignedPlacesTest : public ByNameTest, public ::testing::WithParamInterface<AlignedPlacesCase> {};

TEST_P(AlignedPlacesTest, ShortPlacesAreRightAlignedAboveNinePlayers) {
  const AlignedPlacesCase& c = GetParam();
  RankedField(c.players);
  Fill("Week 1 Totals");
  ByName(TotalsListKindValue::CurrentWeekTotals);
  const std::vector<std::string> places = Places();
  ASSERT_EQ(places.size(), static_cast<std::size_t>(c.players));
  for (const auto& [at, text] : c.firsts) EXPECT_EQ(places[at], text);
  EXPECT_EQ(w.PlayerCountLabel(), "Week 1  |  Players: " + std::to_string(c.players));
}

INSTANTIATE_TEST_SUITE_P(
    Players, AlignedPlacesTest,
    ::testing::Values(AlignedPlacesCase{9, {{0, "1 - N001"}, {8, "9 - N009"}}},
                      AlignedPlacesCase{12, {{0, "  1 - N001"}, {8, "  9 - N009"}, {9, "10 - N010"}, {11, "12 - N012"}}},
                      AlignedPlacesCase{100, {{0, "  1 - N001"}, {98, "99 - N099"}, {99, "100-N100"}}}),
    [](const ::testing::TestParamInfo<AlignedPlacesCase>& info) { return std::to_string(info.param.players); });

TEST_F(ByNameTest, SharedPlacesSurviveTheNameOrder) {
  MakeWeeks(1);
  for (const char* p : {"Ann", "Bob", "Cid", "Dan"}) AddPlayer(p);
  SetResult("Ann", 1, 10, 3, 1);
  SetResult("Bob", 1, 40, 9, 2);
  SetResult("Cid", 1, 40, 9, 2);
  SetResult("Dan", 1, 50, 11, 1);
  Fill("Week 1 Totals");
  ASSERT_EQ(Column(0)[3].substr(0, 7), "1 - Dan");
  ByName(TotalsListKindValue::CurrentWeekTotals);
  EXPECT_EQ(Places(), (std::vector<std::string>{"4 - Ann", "2 - Bob", "2 - Cid", "1 - Dan"}));
  EXPECT_EQ(Rows()[3][1], "Points:  10" + B(17));
  EXPECT_EQ(Rows()[6][2], "Teams:  11" + B(17));
  EXPECT_EQ(Pattern(), "BHBPPPPBMB");
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
}

TEST_F(ByNameTest, TheYearToDateMatchesOnNameAndWeeks) {
  MakeWeeks(2);
  // "Al" and "Al [2]"-like keys: only the whole key "Name [Wks]" finds a player's row.
  for (const char* p : {"Al", "Alma", "Zed"}) AddPlayer(p);
  SetYtd("Al", 30, 8, 2);
  SetYtd("Alma", 90, 20, 2);
  SetYtd("Zed", 60, 15, 1);
  Fill("Year To Date");
  ASSERT_EQ(Column(0)[3].substr(0, 12), "1 - Alma [2]");
  ByName(TotalsListKindValue::YearToDateTotals);
  EXPECT_EQ(Places(), (std::vector<std::string>{"3 - Al [2]", "1 - Alma [2]", "2 - Zed [1]"}));
  EXPECT_EQ(Rows()[4][2], "Teams:  20" + B(18));
  EXPECT_EQ(w.PlayerCountLabel(), "YTD  |  Players: 3");
  // In name order the report row has two leading blanks, where the ranked year to date has one.
  EXPECT_EQ(Rows()[Rows().size() - 2][1], MakeReportText);
}

TEST_F(ByNameTest, APlayerWithoutAStoredResultShowsZeroAndZero) {
  MakeWeeks(1);
  for (const char* p : {"Ann", "Bob"}) AddPlayer(p);
  SetResult("Ann", 1, 30, 7, 1);
  Fill("Week 1 Totals");
  ByName(TotalsListKindValue::CurrentWeekTotals);
  ASSERT_EQ(Places(), (std::vector<std::string>{"1 - Ann", "2 - Bob"}));
  EXPECT_EQ(Rows()[4][1], "Points:  0" + B(17));
  EXPECT_EQ(Rows()[4][2], "Teams:  0" + B(17));
}

TEST_F(ByNameTest, APlayerWhoseRankedRowIsMissingGetsAnEmptyPlaceAndNobodyElseMoves) {
  MakeWeeks(1);
  for (const char* p : {"Ann", "Bob", "Cid"}) AddPlayer(p);
  SetResult("Ann", 1, 10, 3, 1);
  SetResult("Bob", 1, 20, 4, 1);
  SetResult("Cid", 1, 30, 5, 1);
  Fill("Week 1 Totals");
  // Bob's ranked row, second, is gone.
  ASSERT_EQ(Column(0)[4].substr(0, 7), "2 - Bob");
  w.CmbTotals.RemoveItem(4);
  ByName(TotalsListKindValue::CurrentWeekTotals);
  EXPECT_EQ(Places(), (std::vector<std::string>{"3 - Ann", " - Bob", "1 - Cid"}));
}

TEST_F(ByNameTest, OtherKindsDoNothing) {
  MakeWeeks(1);
  AddPlayer("Ann");
  Fill("Week By Week");
  const std::vector<ListRow> before = Rows();
  TotalsListKindValue kind = TotalsListKindValue::WeekByWeekTotals;
  FillTotalsListByName(w, kind);
  EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace vd::test
