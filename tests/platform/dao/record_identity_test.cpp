// A record is known by its row number, which no field takes over: fields named as SQLite names the row number
// (RowID, OID, _rowid_; a player's name may be one of them) are fields like any other.
#include <algorithm>
#include <set>

#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

using Names = std::vector<std::string>;

// The week's rows 0 to 20 but the ones left out.
std::vector<int> RowsBut(std::set<int> without) {
  // RowsBut({3, 5}) gives 0 to 20 without 3 and 5, nineteen numbers in ascending order.
  std::vector<int> rows;
  for (int r = 0; r <= 20; ++r)
    if (!without.count(r)) rows.push_back(r);
  return rows;
}

// Parameterized by the player field names to add; each name's field is set to 'Bears|3' on every
// record, and the first name is the player the tests pick with.
class RecordIdentity : public DaoTest, public ::testing::WithParamInterface<Names> {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    MakeWeekTable(db_, "Week1", GetParam());
    for (const std::string& name : GetParam()) db_.Execute("UPDATE Week1 SET " + QuoteName(name) + " = 'Bears|3';");
  }
  const std::string& Player() const { return GetParam().front(); }
  // Collects the Row value of each record in the order the recordset walks them, so a write to the
  // wrong record or a change of order shows as a different list.
  std::vector<int> Rows(const std::string& source) {
    std::vector<int> rows;
    for (Recordset rs = db_.OpenRecordset(source); !rs.Eof(); rs.MoveNext())
      rows.push_back(static_cast<int>(rs.Fields("Row").Value().ToInteger()));
    return rows;
  }
  std::vector<int> RowsPicking(const std::string& pick, const std::string& table = "Week1") {
    return Rows("SELECT * FROM " + QuoteName(table) + " WHERE " + QuoteName(Player()) + " = '" + pick + "'");
  }
  // FindFirst binds the row as a parameter, and the assertion stops the helper before Edit when no
  // record matched.
  void EditRow(const std::string& table, int row, const std::string& pick) {
    Recordset rs = db_.OpenRecordset(table);
    rs.FindFirst("[Row] = ?", {row});
    ASSERT_FALSE(rs.NoMatch());
    rs.Edit();
    rs.Fields(Player()).SetValue(pick);
    rs.Update();
    EXPECT_EQ(rs.Fields(Player()).Value(), vb::Variant(pick));
  }
  Database db_;
};

TEST_P(RecordIdentity, EditAndDeleteTouchTheirOwnRecordOnly) {
  // Only row 3 reads Lions|7 afterwards; after row 5 is deleted, the other 19 rows still read
  // Bears|3.
  EditRow("Week1", 3, "Lions|7");
  EXPECT_EQ(RowsPicking("Lions|7"), (std::vector<int>{3}));
  Recordset rs = db_.OpenRecordset("Week1");
  rs.FindFirst("[Row] = 5");
  rs.Delete();
  EXPECT_EQ(rs.RecordCount(), 20);
  EXPECT_EQ(Rows("Week1"), RowsBut({5}));
  EXPECT_EQ(RowsPicking("Bears|3"), RowsBut({3, 5}));
}

TEST_P(RecordIdentity, TableChangesKeepEveryRecordInItsPlace) {
  db_.Execute("UPDATE Week1 SET [Row] = 20 - [Row];");  // the records' order is their own, not the Row values'
  FieldsCollection& fields = db_.TableDefs()["Week1"].Fields();
  // Appending Extra, deleting Home and moving the player field to position 0 all change the
  // table's layout, and the records must keep their order and identity through all three.
  TableDef week = db_.TableDefs()["Week1"];
  fields.Append(week.CreateField("Extra", dbText, 10));
  fields.Delete("Home");
  fields[Player()].SetOrdinalPosition(0);
  fields.Refresh();
  EXPECT_EQ(fields[0].Name(), Player());
  // Row values were flipped to 20 - Row, so a walk in record order reads 20 down to 0.
  std::vector<int> reversed = RowsBut({});
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(Rows("Week1"), reversed);
  EditRow("Week1", 7, "Lions|7");
  EXPECT_EQ(RowsPicking("Lions|7"), (std::vector<int>{7}));
}

TEST_P(RecordIdentity, ACopyKeepsItsRecordsApart) {
  // SELECT INTO makes Copy with all 21 rows; editing row 9 there must leave every other Copy
  // record on Bears|3.
  db_.Execute("SELECT [Week1].* INTO [Copy] FROM [Week1];");
  EditRow("Copy", 9, "Lions|7");
  EXPECT_EQ(RowsPicking("Lions|7", "Copy"), (std::vector<int>{9}));
  EXPECT_EQ(Rows("Copy"), RowsBut({}));
}

INSTANTIATE_TEST_SUITE_P(Names, RecordIdentity,
                         ::testing::Values(Names{"RowID"}, Names{"oid"}, Names{"_ROWID_"}, Names{"Rowid", "OID"},
                                           Names{"_rowid_", "Ann", "ROWID"}));

// SQLite has three names for the row number; a table may not use up all three.
TEST_F(DaoTest, AFieldThatWouldTakeTheLastNameOfTheRowNumberIsRefused) {
  Database db = NewDatabase("Season.vdr");
  // Week1 already uses RowID and OID, so _rowid_, in any letters, would be the last free name.
  MakeWeekTable(db, "Week1", {"RowID", "OID"});
  TableDef week = db.TableDefs()["Week1"];
  try {
    week.Fields().Append(week.CreateField("_rowid_", dbText, 30));
    ADD_FAILURE() << "appended";
  } catch (const DaoError& e) {
    EXPECT_EQ(e.Number, err::InvalidName);
    EXPECT_NE(e.Description.find("'_rowid_'"), std::string::npos) << e.Description;
  }
  // Six fields are Row, Visitor, Home, Winner and the two players; the refused Append left the
  // count as it was.
  EXPECT_EQ(week.Fields().Count(), 6);
  EXPECT_EQ(ErrorOf([&] { week.Fields()["Home"].SetName("_RowID_"); }), err::InvalidName);
  EXPECT_TRUE(week.Fields().Contains("Home"));
  EXPECT_EQ(db.OpenRecordset("Week1").RecordCount(), 21);

  // A new table naming all three is refused at Append, and so is a SELECT INTO whose alias would
  // take the third; neither table is left behind.
  TableDef all = db.CreateTableDef("All");
  for (const char* name : {"rowid", "oid", "_rowid_"}) all.Fields().Append(all.CreateField(name, dbLong));
  EXPECT_EQ(ErrorOf([&] { db.TableDefs().Append(all); }), err::InvalidName);
  EXPECT_EQ(ErrorOf([&] { db.Execute("SELECT RowID, OID, Home AS _rowid_ INTO Copy FROM Week1;"); }), err::InvalidName);
  EXPECT_FALSE(db.TableDefs().Contains("All"));
  EXPECT_FALSE(db.TableDefs().Contains("Copy"));
}

}  // namespace
}  // namespace vb::test
