// Rebuilding a week table through Copy: records, order and types kept, defaults and zero length restored, or nothing.
#include <gtest/gtest.h>

#include "tests/store/support/season_test_support.h"

namespace vd::test {
namespace {

using namespace vb::dao;

// Adds the players out of alphabetical order, with zero length allowed but no default. Each record
// r then gets Visitor V<r> and Ann Ann<r>.
class WeekTableRebuild : public SeasonTest {
protected:
  void SetUp() override {
    MakeSeason("Pool");
    TableDef week = Season().TableDefs()["Week1"];
    for (const char* player : {"Carl", "Ann", "Bob"}) {
      Field field = week.CreateField(player, dbText, 30);
      field.SetAllowZeroLength(true);
      week.Fields().Append(field);  // as the week store appends them: no default yet
    }
    Recordset rs = Season().OpenRecordset("Week1", dbOpenTable);
    for (int r = 0; !rs.Eof(); rs.MoveNext(), ++r) {
      rs.Edit();
      rs.Fields("Visitor").SetValue("V" + std::to_string(r));
      rs.Fields("Ann").SetValue("Ann" + std::to_string(r));
      rs.Update();
    }
  }

  // Checks that all 21 records keep their order (Row equals position) and their Visitor value,
  // plus Ann's when the player fields remain.
  void ExpectRecordsKept(bool players) {
    Recordset rs = Season().OpenRecordset("Week1", dbOpenTable);
    ASSERT_EQ(rs.RecordCount(), 21);
    for (int r = 0; r < 21; ++r, rs.MoveNext()) {
      SCOPED_TRACE(r);
      EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(r));
      EXPECT_EQ(rs.Fields("Visitor").Value(), vb::Variant("V" + std::to_string(r)));
      if (players) {
        EXPECT_EQ(rs.Fields("Ann").Value(), vb::Variant("Ann" + std::to_string(r)));
      }
    }
  }

  // Checks that Row is an integer defaulting to 0, and that every other field, the players'
  // included, is 30-character text allowing zero length with a default of empty text.
  void ExpectRulesRestored() {
    FieldsCollection& fields = Season().TableDefs()["Week1"].Fields();
    EXPECT_EQ(fields["Row"].DefaultValue(), vb::Variant(0));
    EXPECT_EQ(fields["Row"].Type(), dbInteger);
    for (int i = 1; i < fields.Count(); ++i) {
      SCOPED_TRACE(fields[i].Name());
      EXPECT_EQ(fields[i].Type(), dbText);
      EXPECT_EQ(fields[i].Size(), 30);
      EXPECT_TRUE(fields[i].AllowZeroLength());
      EXPECT_EQ(fields[i].DefaultValue(), vb::Variant(""));
    }
  }
};

// Carl stays before Ann, so fields keep their order rather than being sorted. No Copy table
// remains, and the last step proves an empty text is accepted again.
TEST_F(WeekTableRebuild, KeepsFieldsInOrderAndEveryRecord) {
  store.RebuildWeekTable("Week1");
  EXPECT_EQ(FieldNames("Week1"), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Carl", "Ann", "Bob"}));
  ExpectRecordsKept(true);
  ExpectRulesRestored();
  EXPECT_TRUE(HasIndex(Season(), "Week1"));
  EXPECT_FALSE(Season().TableDefs().Contains("Copy"));
  Season().Execute("UPDATE Week1 SET Bob = '' WHERE [Row] = 4;");  // zero length accepted again
}

TEST_F(WeekTableRebuild, CanDropEveryPlayerField) {
  store.RebuildWeekTable("Week1", RebuildFields::DropPlayers);
  EXPECT_EQ(FieldNames("Week1"), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner"}));
  ExpectRecordsKept(false);
  ExpectRulesRestored();
  EXPECT_TRUE(HasIndex(Season(), "Week1"));
}

TEST_F(WeekTableRebuild, AFailureLeavesTheOldTableWholeAndNoCopy) {
  // The first change after the table was re-created fails: by then the old one was dropped.
  Season().FailRebuildStatement(1);
  // Week1 is expected whole after the failure: fields, records, index and the Visitor default,
  // with no Copy and no open transaction.
  EXPECT_NE(ErrorOf([&] { store.RebuildWeekTable("Week1"); }), 0);
  EXPECT_FALSE(Season().TableDefs().Contains("Copy"));
  EXPECT_EQ(FieldNames("Week1"), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Carl", "Ann", "Bob"}));
  ExpectRecordsKept(true);
  EXPECT_TRUE(HasIndex(Season(), "Week1"));
  EXPECT_EQ(Season().TableDefs()["Week1"].Fields()["Visitor"].DefaultValue(), vb::Variant(""));
  EXPECT_EQ(Season().TransactionDepth(), 0);
}

// An existing Copy raises TableExists before anything is touched, leaving both Week1 and Copy as
// they were.
TEST_F(WeekTableRebuild, ALeftoverCopyStopsItBeforeAnyChange) {
  Season().Execute("SELECT Row INTO Copy FROM Week1;");
  EXPECT_EQ(ErrorOf([&] { store.RebuildWeekTable("Week1"); }), err::TableExists);
  ExpectRecordsKept(true);
  EXPECT_EQ(FieldNames("Copy"), (std::vector<std::string>{"Row"}));
}

}  // namespace
}  // namespace vd::test
