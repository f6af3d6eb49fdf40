// Whether a table is as a rebuild through a copy leaves it: its records numbered in order, its one index, its rules
// in checks.
#include <functional>

#include "dao_test_support.h"

namespace vb::test {

using namespace vb::dao;

namespace {

// One variation of Week2: change runs inside a transaction that the test rolls back, and asRebuilt
// is the answer AsRebuilt must give while the change is in place.
struct ShapeCase {
  const char* what;
  std::function<void(Database&)> change;  // made to Week2, as a rebuild leaves it
  bool asRebuilt;
};

class RebuiltShape : public DaoTest {
protected:
  void SetUp() override {
    DaoTest::SetUp();
    db_ = NewDatabase("Season.vdr");
    MakeWeekTable(db_, "Week1", {"Ann"});
    // Deleting row 3 leaves Week1 numbered with a gap, which AsRebuilt must reject even though
    // Week1 has its NewIndex.
    db_.Execute("DELETE FROM Week1 WHERE Row = 3;");
    MakeWeekTable(db_, "Week2", {"Ann"});  // made as a rebuild leaves it
    db_.TableDefs().Refresh();
  }
  Database db_;
};

// Deleting the last record or adding one past the end keeps the records numbered in order;
// deleting the first or a middle record leaves a gap, and index names are compared without regard
// to letter case.
const ShapeCase ShapeCases[] = {
    {"as rebuilt", [](Database&) {}, true},
    {"emptied", [](Database& db) { db.Execute("DELETE FROM Week2;"); }, true},
    {"its last record deleted", [](Database& db) { db.Execute("DELETE FROM Week2 WHERE Row = 20;"); }, true},
    {"a record added", [](Database& db) { db.Execute("INSERT INTO Week2 (Row) VALUES (21);"); }, true},
    {"its first record deleted", [](Database& db) { db.Execute("DELETE FROM Week2 WHERE Row = 0;"); }, false},
    {"a record in the middle deleted", [](Database& db) { db.Execute("DELETE FROM Week2 WHERE Row = 10;"); }, false},
    {"without its index", [](Database& db) { db.Execute("DROP INDEX NewIndex ON Week2;"); }, false},
    {"a second index", [](Database& db) { db.Execute("CREATE INDEX ByWinner ON Week2 (Winner);"); }, false},
    {"its index under another name",
     [](Database& db) {
       db.Execute("DROP INDEX NewIndex ON Week2;");
       db.Execute("CREATE INDEX OldIndex ON Week2 (Row);");
     },
     false},
    {"its index named in other letters",
     [](Database& db) {
       db.Execute("DROP INDEX NewIndex ON Week2;");
       db.Execute("CREATE INDEX NEWINDEX ON Week2 (Row);");
     },
     true},
    {"its rules kept in triggers", [](Database& db) { KeepRulesAs(db, "Week2", RuleForm::Triggers); }, false},
};

TEST_F(RebuiltShape, TellsATableAsARebuildLeavesItFromOneChangedSince) {
  EXPECT_FALSE(db_.AsRebuilt("Week1", "NewIndex")) << "numbered with a gap";
  for (const ShapeCase& c : ShapeCases) {
    SCOPED_TRACE(c.what);
    // Every change is rolled back and the definitions refreshed, so each case starts from the same
    // Week2.
    db_.BeginTrans();
    c.change(db_);
    EXPECT_EQ(db_.AsRebuilt("Week2", "NewIndex"), c.asRebuilt);
    EXPECT_EQ(db_.AsRebuilt("WEEK2", "newindex"), c.asRebuilt) << "names in other letters";
    db_.Rollback();
    db_.TableDefs().Refresh();
  }
}

TEST_F(RebuiltShape, AnotherTablesIndexOfTheNameIsNotItsOwn) {
  // Week1 still has an index named NewIndex, so this passes only if the index is looked up on the
  // named table.
  db_.Execute("DROP INDEX NewIndex ON Week2;");
  EXPECT_FALSE(db_.AsRebuilt("Week2", "NewIndex")) << "Week1 has a NewIndex, Week2 none";
}

TEST_F(RebuiltShape, NoSuchTableIsTableNotFound) {
  // An unknown table raises 3078 rather than answering false.
  EXPECT_EQ(ErrorOf([&] { db_.AsRebuilt("Week9", "NewIndex"); }), 3078);
}

}  // namespace
}  // namespace vb::test
