// Changes to a stored table's fields: order, append, delete, rename, each a rebuild that keeps every record or nothing.
#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class SchemaChange : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    // Each player cell is set to the player's name followed by the record's Row, so row 20 of Bob
    // holds "Bob20"; ExpectRecordsKept and the rename checks rely on this pattern.
    MakeWeekTable(db_, "Week1", {"Ann", "Bob", "Carl"});
    Recordset rs = db_.OpenRecordset("Week1");
    for (; !rs.Eof(); rs.MoveNext()) {
      rs.Edit();
      for (const char* player : {"Ann", "Bob", "Carl"})
        rs.Fields(player).SetValue(std::string(player) + rs.Fields("Row").Value().ToText());
      rs.Update();
    }
  }

  // Reads names from the table definition in collection order, so the result shows the stored
  // field order rather than the order of a recordset.
  std::vector<std::string> FieldNames(Database& db, const std::string& table = "Week1") {
    std::vector<std::string> names;
    FieldsCollection& fields = db.TableDefs()[table].Fields();
    for (int i = 0; i < fields.Count(); ++i) names.push_back(fields[i].Name());
    return names;
  }

  // Every record still there, in order, with its values.
  void ExpectRecordsKept(Database& db, const std::vector<std::string>& players) {
    Recordset rs = db.OpenRecordset("Week1");
    // Setup leaves 21 records with Row 0 to 20; the ASSERT stops the test before the loop below
    // can step past the end.
    ASSERT_EQ(rs.RecordCount(), 21);
    // Assumes the recordset returns records in Row order, because the Row field is compared
    // against the loop counter.
    for (int r = 0; r <= 20; ++r, rs.MoveNext()) {
      EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(r));
      for (const std::string& player : players)
        EXPECT_EQ(rs.Fields(player).Value(), vb::Variant(player + std::to_string(r)));
    }
  }

  bool HasIndex(Database& db, const std::string& table) {
    // Queries sqlite_master directly, so the result does not come from the layer's own
    // definitions; exactly one index must survive a rebuild.
    Recordset rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?", dbOpenSnapshot,
                                    {table});
    return rs.RecordCount() == 1;
  }

  Database db_;
};

TEST_F(SchemaChange, OrdinalPositionsReorderTheFieldsAtRefresh) {
  FieldsCollection& fields = db_.TableDefs()["Week1"].Fields();
  const std::vector<std::pair<const char*, int>> order = {
      {"Row", 0}, {"Visitor", 1}, {"Home", 2}, {"Winner", 3}, {"Carl", 4}, {"Ann", 5}, {"Bob", 6}};
  // These positions stay pending until Refresh, so the checks below can tell a requested position
  // from the one that is stored.
  for (const auto& [name, position] : order) fields[name].SetOrdinalPosition(position);
  // The field reports its new position at once, while the stored order still has Ann at index 4.
  EXPECT_EQ(fields["Carl"].OrdinalPosition(), 4);  // set, not yet applied
  EXPECT_EQ(FieldNames(db_)[4], "Ann");
  fields.Refresh();
  EXPECT_EQ(FieldNames(db_), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Carl", "Ann", "Bob"}));
  for (const auto& [name, position] : order) EXPECT_EQ(fields[name].OrdinalPosition(), position);
  Recordset rs = db_.OpenRecordset("Week1");
  EXPECT_EQ(rs.Fields(4).Name(), "Carl");
  ExpectRecordsKept(db_, {"Ann", "Bob", "Carl"});
  EXPECT_TRUE(HasIndex(db_, "Week1"));
}

TEST_F(SchemaChange, OrdinalPositionsSetAndLeftUnrefreshedApplyAtClose) {
  // Without a Refresh, the pending position is written only when the database closes; reopening
  // shows whether it was applied.
  db_.TableDefs()["Week1"].Fields()["Bob"].SetOrdinalPosition(4);
  db_.Close();
  Database db = Open("Season.vdr");
  EXPECT_EQ(FieldNames(db)[4], "Bob");
  ExpectRecordsKept(db, {"Ann", "Bob", "Carl"});
}

TEST_F(SchemaChange, DropAndRenameKeepTheOtherFieldsAndRecords) {
  struct Case {
    const char* what;
    std::function<void(Database&)> change;
    std::vector<std::string> fields;
    std::vector<std::string> kept;
  } cases[] = {
      {"drop by SQL", [](Database& db) { db.Execute("ALTER TABLE Week1 DROP COLUMN  [bob] ;"); },
       {"Row", "Visitor", "Home", "Winner", "Ann", "Carl"}, {"Ann", "Carl"}},
      {"drop by Fields", [](Database& db) { db.TableDefs()["Week1"].Fields().Delete("BOB"); },
       {"Row", "Visitor", "Home", "Winner", "Ann", "Carl"}, {"Ann", "Carl"}},
      {"rename", [](Database& db) { db.TableDefs()["Week1"].Fields()["Bob"].SetName("Robert"); },
       {"Row", "Visitor", "Home", "Winner", "Ann", "Robert", "Carl"}, {"Ann", "Carl"}},
  };
  // Each case works on a new copy of the season file, so no change builds on an earlier one; db_
  // is closed while the file is copied and reopened afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db_.Close();
    std::filesystem::copy_file(Path("Season.vdr"), Path("Work.vdr"), std::filesystem::copy_options::overwrite_existing);
    Database db = Open("Work.vdr", true);
    c.change(db);
    EXPECT_EQ(FieldNames(db), c.fields);
    // The changed field is left out of the check, because after a drop or rename the name Bob no
    // longer exists.
    ExpectRecordsKept(db, c.kept);
    EXPECT_TRUE(HasIndex(db, "Week1"));
    db_ = Open("Season.vdr");
  }
  // Work.vdr still holds the last case, the rename, so Robert must carry Bob's old values, for
  // example "Bob20" in the last record.
  Recordset rs = Open("Work.vdr").OpenRecordset("Week1");
  rs.MoveLast();
  EXPECT_EQ(rs.Fields("Robert").Value(), vb::Variant("Bob20"));
}

TEST_F(SchemaChange, MissingFieldsAndTablesAreReported) {
  EXPECT_EQ(ErrorOf([&] { db_.Execute("ALTER TABLE Week1 DROP COLUMN [Dora];"); }), err::ItemNotFound);
  EXPECT_EQ(ErrorOf([&] { db_.Execute("ALTER TABLE Week9 DROP COLUMN [Ann];"); }), err::TableNotFound);
  EXPECT_EQ(ErrorOf([&] { db_.TableDefs()["Week9"]; }), err::ItemNotFound);
  // Renaming Ann to "bob" clashes with Bob because field names are matched without case.
  EXPECT_EQ(ErrorOf([&] { db_.TableDefs()["Week1"].Fields()["Ann"].SetName("bob"); }), err::DuplicateField);
  // Row is a field of the table's index, so dropping it is refused rather than rebuilding the
  // table without that index.
  EXPECT_EQ(ErrorOf([&] { db_.Execute("ALTER TABLE Week1 DROP COLUMN [Row];"); }), err::FieldInIndex);
}

TEST_F(SchemaChange, AppendedFieldIsNullInTheRecordsThatExist) {
  TableDef week = db_.TableDefs()["Week1"];
  Field dora = week.CreateField("Dora", dbText, 30);
  dora.SetAllowZeroLength(true);
  week.Fields().Append(dora);
  // "dora" differs from "Dora" only in case, so it counts as a duplicate.
  EXPECT_EQ(ErrorOf([&] { week.Fields().Append(week.CreateField("dora", dbText, 30)); }), err::DuplicateField);
  // Seven fields already sit at positions 0 to 6, so the appended field takes position 7.
  EXPECT_EQ(dora.OrdinalPosition(), 7);
  Recordset rs = db_.OpenRecordset("Week1");
  EXPECT_TRUE(rs.Fields("Dora").Value().IsNull());
  rs.Edit();
  rs.Fields("Dora").SetValue("");
  rs.Update();
  ExpectRecordsKept(db_, {"Ann", "Bob", "Carl"});
}

TEST_F(SchemaChange, AFailureAnywhereInARebuildLeavesTheTableWhole) {
  const std::vector<std::string> before = FieldNames(db_);
  // Drop Bob, failing at each statement of the rebuild in turn; the last number passes.
  int number = 1;
  // FailRebuildStatement(n) makes the nth statement of the next rebuild fail. The loop raises n
  // until the drop succeeds, checking after each failure that the table is unchanged.
  for (;; ++number) {
    SCOPED_TRACE(number);
    db_.FailRebuildStatement(number);
    const int error = ErrorOf([&] { db_.Execute("ALTER TABLE Week1 DROP COLUMN [Bob];"); });
    if (error == 0) break;
    EXPECT_EQ(error, err::PathFileAccess);
    EXPECT_EQ(FieldNames(db_), before);
    ExpectRecordsKept(db_, {"Ann", "Bob", "Carl"});
    EXPECT_TRUE(HasIndex(db_, "Week1"));
    EXPECT_EQ(db_.TableDefs().Count(), 1);  // no scratch table left behind
    // Guards against an endless loop if the rebuild never succeeds.
    ASSERT_LT(number, 50);
  }
  // Success first at 6 or later means that statements 1 to 5 each failed and were undone, so the
  // rebuild runs at least five statements.
  EXPECT_GE(number, 6);
  EXPECT_EQ(FieldNames(db_), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Ann", "Carl"}));
}

TEST_F(SchemaChange, ChangesMadeTogetherReachTheTableInOneRebuildOrNotAtAll) {
  FieldsCollection& fields = db_.TableDefs()["Week1"].Fields();
  const vb::Variant annDefault = fields["Ann"].DefaultValue();
  const bool bobZeroLength = fields["Bob"].AllowZeroLength();
  int made = 0;
  // The counter shows how far the lambda got; an error thrown by any setter would stop it early.
  const auto changes = [&] {
    fields["Ann"].SetDefaultValue("x");
    ++made;
    fields["Bob"].SetAllowZeroLength(!bobZeroLength);
    ++made;
    fields["Carl"].SetName("Cal");
    ++made;
  };
  db_.FailRebuildStatement(1);
  // Only the first statement of the rebuild fails. Had any setter rebuilt the table on its own,
  // the error would come from that setter and made would be below 3.
  EXPECT_EQ(ErrorOf([&] { fields.ChangeTogether(changes); }), err::PathFileAccess);
  EXPECT_EQ(made, 3) << "no change rebuilt the table on its own";
  // The field properties return to their earlier values along with the stored table, not only the
  // field names.
  EXPECT_EQ(fields["Ann"].DefaultValue(), annDefault);
  EXPECT_EQ(fields["Bob"].AllowZeroLength(), bobZeroLength);
  EXPECT_EQ(FieldNames(db_), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Ann", "Bob", "Carl"}));
  fields.ChangeTogether(changes);
  EXPECT_EQ(fields["Ann"].DefaultValue(), vb::Variant("x"));
  EXPECT_EQ(fields["Bob"].AllowZeroLength(), !bobZeroLength);
  Recordset rs = db_.OpenRecordset("Week1");
  EXPECT_EQ(rs.Fields("Cal").Value(), vb::Variant("Carl0")) << "a renamed field keeps its values";
  ExpectRecordsKept(db_, {"Ann", "Bob"});
}

}  // namespace
}  // namespace vb::test
