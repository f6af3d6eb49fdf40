// Adding weeks to an open season: tables of 21 records, WeekTotals columns with their values, all or nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

using namespace vb::dao;

class SeasonWeeks : public SeasonTest {
protected:
  // Both players exist before any week is added, so new columns must reach rows that are already
  // there.
  void SetUp() override {
    MakeSeason("Pool");
    AddPlayerRow("Ann");
    AddPlayerRow("Bob", "Off");
  }

  // The player's new teams and points columns must read -1, and the tie-breaker column 1000.
  void ExpectWeekColumns(const std::string& player, int week) {
    SCOPED_TRACE(player + " week " + std::to_string(week));
    const std::string where = "Player = ?";
    EXPECT_EQ(Value("WeekTotals", WeekTeamsColumn(week), where, {player}), vb::Variant(-1));
    EXPECT_EQ(Value("WeekTotals", WeekPointsColumn(week), where, {player}), vb::Variant(-1));
    EXPECT_DOUBLE_EQ(Value("WeekTotals", TieBreakerColumn(week), where, {player}).ToDouble(), 1000.0);
  }
};

TEST_F(SeasonWeeks, NewWeeksGetTablesAndColumnsForEveryPlayer) {
  // Adding two weeks to a season that holds Week1 gives Week2 and Week3.
  w.WeeksToAdd = 2;
  store.AddSeasonWeeks();
  std::vector<std::string> tables = TableNames();
  // Sorted, since the order of TableNames is not what is checked here.
  std::sort(tables.begin(), tables.end());
  EXPECT_EQ(tables, (std::vector<std::string>{"Registration", "Week1", "Week2", "Week3", "WeekTotals"}));
  for (const char* table : {"Week2", "Week3"}) {
    EXPECT_EQ(RecordCount(table), 21) << table;
    EXPECT_EQ(FieldNames(table), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner"}));
    EXPECT_TRUE(HasIndex(Season(), table));
  }
  // New columns follow the existing ones, three per week in the order teams, points, tie-breaker.
  EXPECT_EQ(FieldNames("WeekTotals"),
            (std::vector<std::string>{"Player", "YTDT", "YTDP", "YTDCol", "Current", "Wks", "Week 1T", "Week 1P", "1",
                                      "Week 2T", "Week 2P", "2", "Week 3T", "Week 3P", "3"}));
  // Carl is added after the weeks, so the new columns' defaults are checked as well as the values
  // given to existing rows.
  AddPlayerRow("Carl");
  for (const char* player : {"Ann", "Bob", "Carl"})
    for (int week : {2, 3}) ExpectWeekColumns(player, week);
  FieldsCollection& fields = Season().TableDefs()["WeekTotals"].Fields();
  EXPECT_EQ(fields["Week 3T"].Type(), dbInteger);
  EXPECT_EQ(fields["3"].Type(), dbSingle);
}

TEST_F(SeasonWeeks, TheLastWeekComesFromTheTablesNotTheWeekList) {
  w.WeeksToAdd = 2;
  store.AddSeasonWeeks();
  ASSERT_EQ(w.CmbWeek.ListCount(), 1);  // a list shortened by a schedule file
  w.WeeksToAdd = 1;
  // The next week is 4 even though the list has one entry, so the last week is counted from the
  // tables.
  store.AddSeasonWeeks();
  EXPECT_EQ(RecordCount("Week4"), 21);
  ExpectWeekColumns("Ann", 4);
}

TEST_F(SeasonWeeks, AFailureLeavesTheSeasonAsItWas) {
  // A stray column of week 3 makes the second week's columns fail.
  TableDef totals = Season().TableDefs()["WeekTotals"];
  // The stray column goes in before the snapshots below, so they include it.
  totals.Fields().Append(totals.CreateField("Week 3T", dbInteger));
  const std::vector<std::string> tablesBefore = TableNames();
  const std::vector<std::string> columnsBefore = FieldNames("WeekTotals");
  w.WeeksToAdd = 2;
  // The store's call throws DuplicateField.
  EXPECT_EQ(ErrorOf([&] { store.AddSeasonWeeks(); }), err::DuplicateField);
  EXPECT_EQ(TableNames(), tablesBefore);
  EXPECT_EQ(FieldNames("WeekTotals"), columnsBefore);
  // No transaction is left open once the failure is undone.
  EXPECT_EQ(Season().TransactionDepth(), 0);
}

}  // namespace
}  // namespace vd::test
