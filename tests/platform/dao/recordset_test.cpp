// Recordsets: moving, reading fields by name and position, editing, finding.
#include "dao_test_support.h"
#include "platform/dao/connection.h"
#include "platform/dao/session.h"

namespace vb::test {

using namespace vb::dao;

namespace {

// Week1 with the player Ann: row 1's Visitor is 'Saved', even rows pick Lions|7 and odd rows
// Bears|3, which gives 11 Lions and 10 Bears across rows 0 to 20.
class Recordsets : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    MakeWeekTable(db_, "Week1", {"Ann"});
    db_.Execute("UPDATE Week1 SET Visitor = 'Saved' WHERE [Row] = 1;");
    db_.Execute("UPDATE Week1 SET Ann = CASE WHEN [Row] % 2 = 0 THEN 'Lions|7' ELSE 'Bears|3' END;");
  }
  Database db_;
};

TEST_F(Recordsets, MovesWalkTheRecordsInInsertionOrder) {
  db_.Execute("UPDATE Week1 SET [Row] = 20 - [Row];");  // insertion order, not the Row values, decides
  Recordset rs = db_.OpenRecordset("Week1", dbOpenTable);
  EXPECT_FALSE(rs.Bof());
  EXPECT_EQ(rs.RecordCount(), 21);
  EXPECT_EQ(rs.AbsolutePosition(), 0);
  int seen = 0;
  // Once the walk ends, Eof holds, AbsolutePosition is -1, and both MoveNext and a field read fail
  // with NoCurrentRecord.
  for (; !rs.Eof(); rs.MoveNext()) EXPECT_EQ(rs.Fields("row").Value(), vb::Variant(20 - seen++));
  EXPECT_EQ(seen, 21);
  EXPECT_EQ(rs.AbsolutePosition(), -1);
  EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);
  EXPECT_EQ(ErrorOf([&] { rs.Fields("Row").Value(); }), err::NoCurrentRecord);
  // The last record is at position 20 and holds Row 0; one back is Row 1, read by ordinal 0, which
  // is the Row field.
  rs.MoveLast();
  EXPECT_EQ(rs.AbsolutePosition(), 20);
  rs.MovePrevious();
  EXPECT_EQ(rs.Fields(0).Value(), vb::Variant(1));
  rs.MoveFirst();
  // MovePrevious from the first record lands on Bof rather than failing.
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  // Position 2 is the third record walked, which holds Row 18.
  rs.SetAbsolutePosition(2);
  EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(18));
}

// An absolute position counts the records left, however many were deleted before it; each is checked against a walk
// from the first record.
TEST_F(Recordsets, AbsolutePositionsCountTheRecordsLeft) {
  // The lists delete no rows, the first, the last, three in the middle, and both ends; each list
  // gets its own file, so no deletion carries over.
  const std::vector<std::vector<int>> deletions = {{}, {0}, {20}, {3, 4, 9}, {0, 1, 2, 17, 18, 19, 20}};
  for (std::size_t i = 0; i < deletions.size(); ++i) {
    const std::vector<int>& rows = deletions[i];
    Database db = NewDatabase("Positions" + std::to_string(i) + ".vdr");
    MakeWeekTable(db, "Week1", {"Ann"});
    Recordset rs = db.OpenRecordset("Week1", dbOpenDynaset);
    // The deletions go through the same dynaset, so rs itself has to skip the deleted records when
    // it counts positions.
    for (int row : rows) {
      rs.FindFirst("[Row] = " + std::to_string(row));
      rs.Delete();
    }
    const int left = 21 - static_cast<int>(rows.size());
    SCOPED_TRACE(std::to_string(rows.size()) + " deleted");
    int position = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++position) {
      const vb::Variant row = rs.Fields("Row").Value();
      EXPECT_EQ(rs.AbsolutePosition(), position);
      // For each position the recordset jumps back to the first record and then to that position,
      // and must land on the record the walk found; the loop's MoveNext then goes on from there.
      rs.MoveFirst();
      rs.SetAbsolutePosition(position);
      EXPECT_EQ(rs.Fields("Row").Value(), row);
      EXPECT_EQ(rs.AbsolutePosition(), position);
    }
    // With 3, 4 and 9 deleted, 18 are left: positions run from 0 to 17, and both 18 and -1 are
    // invalid arguments.
    EXPECT_EQ(position, left);
    EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(left); }), err::InvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(-1); }), err::InvalidArgument);
  }
}

TEST_F(Recordsets, FieldsByNameIgnoringCaseAndByOrdinal) {
  // Row > 0 leaves 20 records, and the fields come in table order, Row through Ann.
  Recordset rs = db_.OpenRecordset("SELECT * FROM [Week1] WHERE [Row] > 0;");
  ASSERT_EQ(rs.Fields().Count(), 5);
  const char* names[] = {"Row", "Visitor", "Home", "Winner", "Ann"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rs.Fields(i).Name(), names[i]);
  EXPECT_EQ(rs.Fields("VISITOR").Value(), vb::Variant("Saved"));
  EXPECT_EQ(rs.Fields("Ann").Type(), dbText);
  EXPECT_EQ(rs.Fields("Ann").Size(), 30);
  // An unknown name, and ordinal 5, one past the last, both give ItemNotFound; Week2 does not
  // exist, whether named alone or inside a query.
  EXPECT_EQ(ErrorOf([&] { rs.Fields("Bob"); }), err::ItemNotFound);
  EXPECT_EQ(ErrorOf([&] { rs.Fields(5); }), err::ItemNotFound);
  EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset("Week2"); }), err::TableNotFound);
  EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset("SELECT * FROM Week2"); }), err::TableNotFound);
}

TEST_F(Recordsets, EmptyRecordsetIsAtBothEnds) {
  // No record has Row over 99, so Bof and Eof are both true and MoveFirst has no record to go to.
  Recordset rs = db_.OpenRecordset("SELECT * FROM Week1 WHERE [Row] > 99");
  EXPECT_TRUE(rs.Bof());
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }), err::NoCurrentRecord);
}

TEST_F(Recordsets, AddNewEditDeleteAndCancelWriteThrough) {
  // Only rows 19 and 20: Update writes Home on 19, then on 20 CancelUpdate drops the pending
  // value, and Home reads back as it was.
  Recordset rs = db_.OpenRecordset("SELECT * FROM Week1 WHERE [Row] >= 19");
  rs.Edit();
  rs.Fields("Home").SetValue("Cats");
  rs.Update();
  rs.MoveNext();
  rs.Edit();
  rs.Fields("Home").SetValue("never written");
  rs.CancelUpdate();
  EXPECT_EQ(rs.Fields("Home").Value(), vb::Variant(""));
  // After Delete the current record is gone: a field read gives 3167, and the count falls to 1.
  rs.Delete();
  EXPECT_EQ(ErrorOf([&] { rs.Fields("Home").Value(); }), 3167);
  EXPECT_EQ(rs.RecordCount(), 1);
  // AddNew with Row 21 brings the count to 2; a second Update, or a SetValue with no Edit or
  // AddNew pending, is UpdateWithoutEdit.
  rs.AddNew();
  rs.Fields("Row").SetValue(21);
  rs.Update();
  EXPECT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(ErrorOf([&] { rs.Update(); }), err::UpdateWithoutEdit);
  EXPECT_EQ(ErrorOf([&] { rs.Fields("Home").SetValue("x"); }), err::UpdateWithoutEdit);

  // A new recordset sees all three writes: 21 records, because one was deleted and one added, with
  // Row 21 last and Cats on Row 19 before it.
  Recordset all = db_.OpenRecordset("Week1");
  EXPECT_EQ(all.RecordCount(), 21);
  all.MoveLast();
  EXPECT_EQ(all.Fields("Row").Value(), vb::Variant(21));  // the new record comes last
  all.MovePrevious();
  EXPECT_EQ(all.Fields("Home").Value(), vb::Variant("Cats"));
}

// The record under the recordset was deleted by a statement meanwhile: writing to it fails, nothing else changes.
// Deleted by a statement naming the record, or by one that empties the table (which SQLite clears at once, row by
// row unseen).
TEST_F(Recordsets, ARecordDeletedByAnotherStatementCannotBeWritten) {
  struct Write {
    const char* name;
    std::function<void(Recordset&)> write;
  } writes[] = {
      {"Update", [](Recordset& rs) {
         rs.Edit();
         rs.Fields("Home").SetValue("Cats");
         rs.Update();
       }},
      {"Update without a change", [](Recordset& rs) {
         rs.Edit();
         rs.Update();
       }},
      {"Delete", [](Recordset& rs) { rs.Delete(); }},
  };
  struct Deletion {
    const char* sql;
    int left;
  } deletions[] = {{"DELETE FROM Week1 WHERE [Row] = 3;", 20}, {"DELETE FROM Week1;", 0}};
  Connection& conn = Session::FindOpen(db_.Name())->Conn();
  // Kept saves every record with its rowid as Id, so after each run Week1 is rebuilt with the same
  // row numbers, and Row 3 is the same record again.
  conn.Exec("CREATE TABLE Kept AS SELECT rowid AS Id, * FROM Week1");
  for (const Deletion& deletion : deletions) {
    for (const Write& w : writes) {
      SCOPED_TRACE(std::string(deletion.sql) + " then " + w.name);
      Recordset rs = db_.OpenRecordset("Week1");
      rs.FindFirst("[Row] = 3");
      // rs stands on Row 3 when the statement deletes it.
      db_.Execute(deletion.sql);
      EXPECT_EQ(ErrorOf([&] { w.write(rs); }), 3167);
      // The failed write leaves the count the deletion left, 20 or 0, and no record holding Cats.
      EXPECT_EQ(db_.OpenRecordset("Week1").RecordCount(), deletion.left);
      EXPECT_EQ(db_.OpenRecordset("SELECT * FROM Week1 WHERE Home = 'Cats'").RecordCount(), 0);
      db_.Execute("DELETE FROM Week1;");
      db_.Execute("INSERT INTO Week1 (rowid, [Row], Visitor, Home, Winner, Ann) "
                  "SELECT Id, [Row], Visitor, Home, Winner, Ann FROM Kept;");
    }
  }
}

// An updated record shows what the table holds, also where that is not what was set: a field written meanwhile by
// another statement or recordset, a file's own trigger (also one of another table, or of a table without row
// numbers), a write rolled back, a type the table converts to.
TEST_F(Recordsets, AnUpdatedRecordHoldsWhatTheTableHolds) {
  Connection& conn = Session::FindOpen(db_.Name())->Conn();
  conn.Exec("CREATE TABLE Odd (Name TEXT(30), Points LONG)");
  conn.Exec("INSERT INTO Odd (Name) VALUES ('Ann')");
  // Keys has no row numbers; its insert trigger, like the update trigger on Odd, writes Visitor on
  // every Week1 record.
  conn.Exec("CREATE TABLE Keys (Id INTEGER PRIMARY KEY) WITHOUT ROWID");
  conn.Exec("CREATE TRIGGER OddStamp AFTER UPDATE ON Odd BEGIN UPDATE Week1 SET Visitor = 'Lions'; END");
  conn.Exec("CREATE TRIGGER KeyStamp AFTER INSERT ON Keys BEGIN UPDATE Week1 SET Visitor = 'Tigers'; END");
  // meanwhile runs between the recordset's two writes; field is read afterwards and must equal
  // holds.
  struct Case {
    const char* name;
    const char* table;
    std::function<void()> meanwhile;
    const char* set;  // the field set to "5"
    const char* field;
    vb::Variant holds;
    std::function<void()> before = [] {};  // ahead of the recordset's own first write
    const char* first = nullptr;  // the field that write sets to "x", when not `set`
  } cases[] = {
      {"nothing else", "Week1", [] {}, "Home", "Visitor", vb::Variant("")},
      {"a write to another table", "Week1", [&] { conn.Exec("INSERT INTO Odd (Name) VALUES (?)", {"Bob"}); }, "Home",
       "Visitor", vb::Variant("")},
      {"another table's trigger", "Week1", [&] { conn.Exec("UPDATE Odd SET Points = 1", {}); }, "Home", "Visitor",
       vb::Variant("Lions")},
      {"the trigger of a table without row numbers", "Week1", [&] { conn.Exec("INSERT INTO Keys VALUES (1)", {}); },
       "Home", "Visitor", vb::Variant("Tigers")},
      {"a rolled-back write", "Week1", [&] { conn.Exec("ROLLBACK TO Before; RELEASE Before"); }, "Home", "Visitor",
       vb::Variant("Tigers"), [&] { conn.Exec("SAVEPOINT Before"); }, "Visitor"},
      {"a transaction rolled back", "Week1", [&] { db_.Rollback(); }, "Home", "Visitor", vb::Variant("Tigers"),
       [&] { db_.BeginTrans(); }, "Visitor"},
      {"a statement", "Week1", [&] { db_.Execute("UPDATE Week1 SET Visitor = 'Lions' WHERE [Row] = 0;"); }, "Home",
       "Visitor", vb::Variant("Lions")},
      {"another recordset", "Week1",
       [&] {
         Recordset other = db_.OpenRecordset("Week1");
         other.Edit();
         other.Fields("Winner").SetValue("Bears");
         other.Update();
       },
       "Home", "Winner", vb::Variant("Bears")},
      {"a trigger", "Week1",
       [&] {
         conn.Exec("CREATE TRIGGER Stamp AFTER UPDATE OF Home ON Week1 BEGIN "
                   "UPDATE Week1 SET Ann = 'stamped' WHERE rowid = NEW.rowid; END");
       },
       "Home", "Ann", vb::Variant("stamped")},
      {"a converting type", "Odd", [] {}, "Points", "Points", vb::Variant(std::int64_t{5})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // before runs ahead of the recordset's first write, and first names the field that write sets
    // when it differs from set.
    c.before();
    Recordset rs = db_.OpenRecordset(c.table);
    rs.Edit();
    rs.Fields(c.first ? c.first : c.set).SetValue("x");
    rs.Update();  // the recordset's own write alone keeps what it read
    c.meanwhile();
    rs.Edit();
    rs.Fields(c.set).SetValue("5");
    rs.Update();
    EXPECT_EQ(rs.Fields(c.field).Value(), c.holds);
    // The value set is compared with a new read of the table's first record; for Odd, the 5
    // written as text reads back as a 64-bit integer.
    EXPECT_EQ(rs.Fields(c.set).Value(), db_.OpenRecordset(c.table).Fields(c.set).Value());
  }
}

// A name is a query only when its first word is SELECT.
TEST_F(Recordsets, ATableWhoseNameBeginsWithSelectOpensAsATable) {
  // Each name begins with the letters of SELECT, but SELECT is not its first word, so it opens as
  // an updatable table of 21 records.
  for (const char* table : {"Selections", "Select_Weeks", "SELECTED"}) {
    SCOPED_TRACE(table);
    MakeWeekTable(db_, table);
    Recordset rs = db_.OpenRecordset(table, dbOpenTable);
    EXPECT_EQ(rs.RecordCount(), 21);
    EXPECT_TRUE(rs.Updatable());
  }
  // Lower case with no space before the star, and a leading space with a tab, are still queries;
  // Row < 3 gives rows 0, 1 and 2.
  EXPECT_EQ(db_.OpenRecordset("select*from Selections where [Row]<3").RecordCount(), 3);
  EXPECT_EQ(db_.OpenRecordset("  SELECT\t[Row] FROM Selections").RecordCount(), 21);
}

TEST_F(Recordsets, FindFirstAndNextWithCriteria) {
  Recordset rs = db_.OpenRecordset("Week1");
  struct Case {
    std::string criterion;
    std::vector<vb::Variant> params;
    int firstRow;  // -1: no match
    int matches;
  } cases[] = {
      {"Visitor = 'Saved'", {}, 1, 1},
      {"visitor = 'SAVED'", {}, 1, 1},
      {"[Ann] = ?", {"Bears|3"}, 1, 10},
      {"[Row] > ? AND [Ann] LIKE 'Lions%'", {15}, 16, 3},
      {"Visitor = 'It''s'", {}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criterion);
    rs.FindFirst(c.criterion, c.params);
    EXPECT_EQ(rs.NoMatch(), c.firstRow < 0);
    if (c.firstRow < 0) continue;
    EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(c.firstRow));
    int found = 1;
    // FindNext goes on from the current match until NoMatch, counting each further match.
    for (rs.FindNext(c.criterion, c.params); !rs.NoMatch(); rs.FindNext(c.criterion, c.params)) ++found;
    EXPECT_EQ(found, c.matches);
  }
  // FindLast and FindPrevious search backward: Lions|7 is last on Row 20, and the one before it is
  // Row 18.
  rs.FindLast("[Ann] = ?", {"Lions|7"});
  EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(20));
  rs.FindPrevious("[Ann] = ?", {"Lions|7"});
  EXPECT_EQ(rs.Fields("Row").Value(), vb::Variant(18));
  Recordset sums = db_.OpenRecordset("SELECT Max([Row]) AS Most FROM Week1");
  // A recordset computed by Max cannot be searched and gives NotSupported.
  EXPECT_EQ(ErrorOf([&] { sums.FindFirst("Most = 1"); }), err::NotSupported);
}

TEST_F(Recordsets, ClosedRecordsetAndDatabaseAreNoLongerUsable) {
  Recordset rs = db_.OpenRecordset("Week1");
  rs.Close();
  EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }), err::ObjectInvalid);
  Recordset other = db_.OpenRecordset("Week1");
  // Edit and SetValue still go through after the database is closed; ObjectInvalid comes only at
  // Update.
  db_.Close();
  other.Edit();
  other.Fields("Home").SetValue("x");
  EXPECT_EQ(ErrorOf([&] { other.Update(); }), err::ObjectInvalid);
}

}  // namespace
}  // namespace vb::test
