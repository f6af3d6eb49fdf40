// A player's saved year to date summed from the rows read once equals the sum statement over the file: players
// absent from weeks, Null values, names that differ in case or only by an accent, a name without a row, and the
// current record written just before its sum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "store/player_rows.h"
#include "store/season_schema.h"
#include "store/year_to_date.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

using namespace vb::dao;

constexpr int Weeks = 3;

struct WeekValues {
  const char* player;
  // Week 1 to 3: teams and points; "NULL" leaves a Null.
  const char* teams[Weeks];
  const char* points[Weeks];
};

// -1: not a player of that week.
const WeekValues Rows[] = {
    {"Ann", {"5", "-1", "7"}, {"50", "-1", "70"}},
    {"Bob", {"3", "4", "-1"}, {"30", "40", "-1"}},
    {"BOB", {"1", "2", "3"}, {"10", "20", "30"}},
    {"Jörg", {"2", "2", "2"}, {"21", "22", "23"}},
    {"Jorg", {"6", "6", "6"}, {"61", "62", "63"}},
    {"Cid", {"4", "NULL", "4"}, {"44", "NULL", "44"}},
    {"cid", {"1", "1", "1"}, {"11", "11", "11"}},
    {"Dee", {"-1", "-1", "-1"}, {"-1", "-1", "-1"}},
    {"Eve", {"0", "0", "0"}, {"0", "0", "0"}},
};

// WeekTotals open as a save opens it, with its players found and their sums ready.
struct Opened {
  explicit Opened(Database& db, int weeks = Weeks)
      : totals(db.OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset)), players(totals),
        yearToDate(db, totals, weeks) {}
  Recordset totals;
  PlayerRows players;
  SavedYearToDate yearToDate;
};

class SavedYearToDateTest : public SeasonTest {
protected:
  void SetUp() override {
    SeasonTest::SetUp();
    MakeSeason("Pool", Weeks);
    // Inserted, not updated: an update by name would reach every row of names equal but for case.
    for (const WeekValues& row : Rows) {
      std::string columns = QuoteName(PlayerField), values = "'" + std::string(row.player) + "'";
      for (int week = 1; week <= Weeks; ++week) {
        columns += ", " + QuoteName(WeekTeamsColumn(week)) + ", " + QuoteName(WeekPointsColumn(week));
        values += std::string(", ") + row.teams[week - 1] + ", " + row.points[week - 1];
      }
      Season().Execute("INSERT INTO WeekTotals (" + columns + ") VALUES (" + values + ");");
    }
    Season().Execute("INSERT INTO WeekTotals (Player) VALUES (NULL);");
  }

  // The straight sum: the weeks whose value on the current record is 0 or more, summed by the database.
  int Straight(Recordset& totals, const std::string& player, std::string (*column)(int)) {
    std::vector<std::string> columns;
    for (int week = 1; week <= Weeks; ++week)
      if (totals.Fields(column(week)).Value().ToInteger() >= 0) columns.push_back(column(week));
    return columns.empty() ? 0 : SumOfColumns(Season(), player, columns);
  }
};

TEST_F(SavedYearToDateTest, EqualsTheSumStatement) {
  Opened o(Season());
  for (const char* name : {"Ann", "ann", "Bob", "bob", "BOB", "Jörg", "JÖRG", "Jorg", "Cid", "CID", "Dee", "Eve"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(o.players.Find(name));
    for (auto column : {WeekTeamsColumn, WeekPointsColumn})
      EXPECT_EQ(o.yearToDate.Of(name, column), Straight(o.totals, name, column));
  }
}

TEST_F(SavedYearToDateTest, SomeCasesHaveKnownSums) {
  Opened o(Season());
  struct Case {
    const char* name;
    int teams;
  };
  // Bob's weeks 1 and 2 over both his rows; Cid's Null week leaves his own row out; Dee played no week.
  for (const Case& c : {Case{"Bob", 3 + 4 + 1 + 2}, Case{"Cid", 1 + 1 + 1}, Case{"Dee", 0}, Case{"Ann", 12}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(o.players.Find(c.name));
    EXPECT_EQ(o.yearToDate.Of(c.name, WeekTeamsColumn), c.teams);
  }
}

TEST_F(SavedYearToDateTest, TheCurrentRecordIsSummedAsJustWritten) {
  Opened o(Season());
  struct Write {
    const char* name;
    int week;
    int teams;
  };
  // A week newly played, a week given up, a value changed, and the same row written twice.
  for (const Write& write : {Write{"Ann", 2, 9}, Write{"Bob", 1, -1}, Write{"BOB", 3, 8}, Write{"Cid", 2, 5},
                             Write{"Eve", 1, 4}}) {
    SCOPED_TRACE(write.name);
    ASSERT_TRUE(o.players.Find(write.name));
    o.totals.Edit();
    o.totals.Fields(WeekTeamsColumn(write.week)).SetValue(write.teams);
    o.totals.Update();
    EXPECT_EQ(o.yearToDate.Of(write.name, WeekTeamsColumn), Straight(o.totals, write.name, WeekTeamsColumn));
  }
}

TEST_F(SavedYearToDateTest, ANameWithoutARowSumsToNothing) {
  Opened o(Season());
  o.totals.MoveFirst();
  EXPECT_EQ(o.yearToDate.Of("Zed", WeekTeamsColumn), 0);
  EXPECT_EQ(SumOfColumns(Season(), "Zed", {WeekTeamsColumn(1)}), 0);
}

TEST_F(SavedYearToDateTest, ATextValueIsSummedAsTheDatabaseSumsIt) {
  Season().Execute("UPDATE WeekTotals SET [Week 1T] = '2.5' WHERE Player = 'Cid';");
  Opened o(Season());
  ASSERT_TRUE(o.players.Find("Cid"));
  EXPECT_EQ(o.yearToDate.Of("Cid", WeekTeamsColumn), Straight(o.totals, "Cid", WeekTeamsColumn));
}

TEST_F(SavedYearToDateTest, AMissingWeekFailsAtItsSum) {
  Opened o(Season(), Weeks + 1);
  ASSERT_TRUE(o.players.Find("Ann"));
  EXPECT_THROW(o.yearToDate.Of("Ann", WeekTeamsColumn), vb::VbError);
}

TEST_F(SavedYearToDateTest, AnEmptyTableReadsNothing) {
  Season().Execute("DELETE FROM WeekTotals;");
  EXPECT_NO_THROW(Opened{Season()});
}

}  // namespace
}  // namespace vd::test
