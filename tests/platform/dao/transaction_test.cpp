// Transactions: a run of statements and table changes kept whole or undone whole, nested, and undone by Close.
#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class Transaction : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    MakeWeekTable(db_, "Week1", {"Ann"});
    // Row 5 holds a known value, which ExpectOriginal uses to confirm that the data came back.
    db_.Execute("UPDATE Week1 SET Ann = 'kept' WHERE [Row] = 5;");
  }

  // The table rebuilt through a scratch copy, as the season store does it.
  void RebuildThroughCopy() {
    // A full copy, a drop and a recreation with only Row and Visitor leave Week1 with 2 fields,
    // while the scratch table Copy is dropped at the end.
    db_.Execute("SELECT [Week1].* INTO [Copy] FROM [Week1];");
    db_.Execute("DROP TABLE [Week1];");
    db_.Execute("SELECT Row, Visitor INTO [Week1] FROM [Copy];");
    db_.Execute("DROP TABLE Copy;");
  }

  // Checks the field count, the position of Ann, its zero-length and default settings, and the row
  // 5 value, so a rebuild must restore more than the field names.
  void ExpectOriginal(Database& db) {
    EXPECT_FALSE(db.TableDefs().Contains("Copy"));
    FieldsCollection& fields = db.TableDefs()["Week1"].Fields();
    ASSERT_EQ(fields.Count(), 5);
    EXPECT_EQ(fields[4].Name(), "Ann");
    EXPECT_TRUE(fields["Ann"].AllowZeroLength());
    EXPECT_EQ(fields["Ann"].DefaultValue(), vb::Variant(""));
    Recordset rs = db.OpenRecordset("SELECT Ann FROM Week1 WHERE [Row] = 5", dbOpenSnapshot);
    EXPECT_EQ(rs.Fields("Ann").Value(), vb::Variant("kept"));
  }

  Database db_;
};

TEST_F(Transaction, RollbackUndoesDroppedAndRecreatedTables) {
  // Reading the definitions before the transaction means the rollback must also refresh these
  // cached definitions.
  ExpectOriginal(db_);  // the definitions are read before the change, as a program would have them
  db_.BeginTrans();
  RebuildThroughCopy();
  EXPECT_EQ(db_.TableDefs()["Week1"].Fields().Count(), 2);
  db_.Rollback();
  EXPECT_EQ(db_.TransactionDepth(), 0);
  ExpectOriginal(db_);
}

TEST_F(Transaction, CommitKeepsTheChanges) {
  db_.BeginTrans();
  RebuildThroughCopy();
  db_.CommitTrans();
  db_.Close();
  Database reopened = Open("Season.vdr");
  EXPECT_EQ(reopened.TableDefs()["Week1"].Fields().Count(), 2);
  EXPECT_FALSE(reopened.TableDefs().Contains("Copy"));
}

TEST_F(Transaction, AnInnerRollbackLeavesTheOuterWork) {
  db_.BeginTrans();
  db_.Execute("UPDATE Week1 SET Ann = 'outer' WHERE [Row] = 6;");
  db_.BeginTrans();
  RebuildThroughCopy();
  // The inner rollback undoes only the rebuild and leaves depth 1, so the outer update to row 6 is
  // committed below.
  db_.Rollback();
  EXPECT_EQ(db_.TransactionDepth(), 1);
  db_.CommitTrans();
  ExpectOriginal(db_);
  Recordset rs = db_.OpenRecordset("SELECT Ann FROM Week1 WHERE [Row] = 6", dbOpenSnapshot);
  EXPECT_EQ(rs.Fields("Ann").Value(), vb::Variant("outer"));
}

TEST_F(Transaction, CloseRollsBackWhatIsOpen) {
  db_.BeginTrans();
  RebuildThroughCopy();
  // Closing with a transaction still open undoes the rebuild; the reopened file shows the original
  // table.
  db_.Close();
  Database reopened = Open("Season.vdr");
  ExpectOriginal(reopened);
}

TEST_F(Transaction, EndingATransactionThatWasNeverBegunFails) {
  EXPECT_EQ(ErrorOf([&] { db_.CommitTrans(); }), err::NoTransaction);
  EXPECT_EQ(ErrorOf([&] { db_.Rollback(); }), err::NoTransaction);
}

}  // namespace
}  // namespace vb::test
