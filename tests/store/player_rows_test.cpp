// The players' WeekTotals rows found by name without a query each: the same record the criterion "Player = name"
// finds, or none.
#include <gtest/gtest.h>

#include <string>

#include "platform/dao/dao.h"
#include "store/player_rows.h"
#include "store/season_schema.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

using namespace vb::dao;

class PlayerRowsTest : public SeasonTest {
protected:
  void SetUp() override {
    SeasonTest::SetUp();
    MakeSeason();
    // Names that differ only in case, an accented name and its plain twin, a name with a trailing blank.
    for (const char* name : {"Ann", "Bob", "BOB", "Jörg", "Jorg", "Cid ", "bob"}) AddPlayerRow(name);
    Season().Execute("INSERT INTO WeekTotals (Player) VALUES (NULL);");
  }
};

TEST_F(PlayerRowsTest, FindsTheRecordTheCriterionFinds) {
  Recordset totals = Season().OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
  Recordset searched = Season().OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
  PlayerRows players(totals);
  for (const char* name : {"Ann", "ann", "ANN", "Bob", "bob", "Jörg", "JÖRG", "Jorg", "Jorj", "Cid", "Cid ", "", "Dan",
                           "An", "Anne"}) {
    SCOPED_TRACE(name);
    searched.FindFirst(std::string(PlayerField) + " = ?", {std::string(name)});
    totals.MoveLast();
    const int before = totals.AbsolutePosition();
    const bool found = players.Find(name);
    EXPECT_EQ(found, !searched.NoMatch());
    EXPECT_EQ(totals.AbsolutePosition(), found ? searched.AbsolutePosition() : before)
        << "found: the same record; not found: the record stays";
  }
}

TEST_F(PlayerRowsTest, AnEmptyTableFindsNobody) {
  Season().Execute("DELETE FROM WeekTotals;");
  Recordset totals = Season().OpenRecordset(std::string(WeekTotalsTable), dbOpenDynaset);
  PlayerRows players(totals);
  EXPECT_FALSE(players.Find("Ann"));
}

}  // namespace
}  // namespace vd::test
