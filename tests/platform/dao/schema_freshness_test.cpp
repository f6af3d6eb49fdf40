// Table definitions follow the stored table: a change made by another statement, handle or connection is seen at
// the next read, and the check behind every read costs no fresh statement.
#include <sqlite3.h>

#include "dao_test_support.h"
#include "platform/dao/session.h"

namespace vb::test {

using namespace vb::dao;

namespace {

class SchemaFreshness : public DaoTest {
protected:
  // The database is built, closed and reopened, so db_ starts from what is stored in the file.
  void SetUp() override {
    DaoTest::SetUp();
    Database made = NewDatabase("Season.vdr");
    MakeWeekTable(made, "Week1", {"Ann", "Bob"});
    made.Close();
    db_ = Open("Season.vdr");
  }
  static std::vector<std::string> Names(FieldsCollection& fields) {
    std::vector<std::string> names;
    for (int i = 0; i < fields.Count(); ++i) names.push_back(fields[i].Name());
    return names;
  }
  static void AppendText(Database& db, const std::string& name) {
    TableDef week = db.TableDefs()["Week1"];
    week.Fields().Append(week.CreateField(name, dbText, 30));
  }
  Database db_;
};

// Counts how often the schema check is prepared: SQLite asks the authorizer about every PRAGMA it prepares.
int CountSchemaCheck(void* count, int action, const char* name, const char*, const char*, const char*) {
  if (action == SQLITE_PRAGMA && name && sqlite3_stricmp(name, "schema_version") == 0) ++*static_cast<int*>(count);
  return SQLITE_OK;
}

TEST_F(SchemaFreshness, ReadingEveryFieldAgainAndAgainPreparesTheCheckAtMostOnce) {
  FieldsCollection& fields = db_.TableDefs()["Week1"].Fields();
  int prepared = 0;
  // The authorizer is installed after the collection is first read, so only preparations made
  // during the reading rounds are counted.
  sqlite3_set_authorizer(Session::FindOpen(db_.Name())->Conn().Handle(), CountSchemaCheck, &prepared);
  // Twenty rounds over six fields make 120 reads of names. The limit below allows at most one
  // preparation of the check, so it must be reused or skipped.
  for (int round = 0; round < 20; ++round) EXPECT_EQ(Names(fields).size(), 6U);
  EXPECT_LE(prepared, 1);
}

struct ChangeCase {
  const char* name;
  // Receives the database under test and the file path, so a case can also open its own
  // connection; fields lists the names expected afterwards.
  std::function<void(Database& same, const std::string& file)> change;
  std::vector<std::string> fields;
};

TEST_F(SchemaFreshness, AChangeMadeElsewhereIsSeenAtTheNextRead) {
  // The cases run in order against one collection, each starting from the table the previous case
  // left: Ann is dropped first, then Cy, Dee and Eve are added.
  const std::vector<ChangeCase> cases = {
      {"a Jet statement on the same database",
       [](Database& same, const std::string&) { same.Execute("ALTER TABLE Week1 DROP COLUMN [Ann];"); },
       {"Row", "Visitor", "Home", "Winner", "Bob"}},
      {"another handle on the same table", [](Database& same, const std::string&) { AppendText(same, "Cy"); },
       {"Row", "Visitor", "Home", "Winner", "Bob", "Cy"}},
      {"SQL run straight on the same connection",
       [](Database& same, const std::string&) {
         // Goes around the layer on its own connection, so the layer learns of the change only
         // from the stored schema.
         sqlite3_exec(Session::FindOpen(same.Name())->Conn().Handle(), "ALTER TABLE Week1 ADD COLUMN Dee TEXT(30)",
                      nullptr, nullptr, nullptr);
       },
       {"Row", "Visitor", "Home", "Winner", "Bob", "Cy", "Dee"}},
      {"another connection on the file",
       [](Database&, const std::string& file) {
         Database other = DBEngine::OpenDatabase(file, false, false, ";pwd=" + SeasonPassword);
         AppendText(other, "Eve");
       },
       {"Row", "Visitor", "Home", "Winner", "Bob", "Cy", "Dee", "Eve"}},
  };
  FieldsCollection& fields = db_.TableDefs()["Week1"].Fields();
  // The same collection is used throughout, so every case checks that a cached definition is
  // refreshed rather than rebuilt from scratch.
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading first fills the collection's cache, so the read after the change has to notice that
    // the cache is stale.
    ASSERT_FALSE(Names(fields).empty());  // read before the change
    c.change(db_, Path("Season.vdr"));
    EXPECT_EQ(Names(fields), c.fields);
    EXPECT_EQ(fields.Contains(c.fields.back()), true);
  }
}

std::vector<std::string> RecordsetNames(Database& db, const std::string& source) {
  Recordset rs = db.OpenRecordset(source);
  std::vector<std::string> names;
  for (int i = 0; i < rs.Fields().Count(); ++i) names.push_back(rs.Fields(i).Name());
  return names;
}

void Straight(Database& db, const char* sql) {
  // Runs the SQL on the layer's connection and fails the test if SQLite reports an error.
  ASSERT_EQ(sqlite3_exec(Session::FindOpen(db.Name())->Conn().Handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

// A recordset opened after a change has the table's fields, as a table and through a query, and writes them.
TEST_F(SchemaFreshness, ARecordsetOpenedAfterAChangeHasTheTablesFields) {
  // The cases build on each other and are checked both as a table and through a query, so both
  // recordset paths must see the change.
  const std::vector<ChangeCase> cases = {
      {"a field removed by a Jet statement",
       [](Database& same, const std::string&) { same.Execute("ALTER TABLE Week1 DROP COLUMN [Ann];"); },
       {"Row", "Visitor", "Home", "Winner", "Bob"}},
      {"a field added by the layer", [](Database& same, const std::string&) { AppendText(same, "Cy"); },
       {"Row", "Visitor", "Home", "Winner", "Bob", "Cy"}},
      {"a field renamed by the layer",
       [](Database& same, const std::string&) { same.TableDefs()["Week1"].Fields()["Cy"].SetName("Cyd"); },
       {"Row", "Visitor", "Home", "Winner", "Bob", "Cyd"}},
      {"a field removed by the layer",
       [](Database& same, const std::string&) { same.TableDefs()["Week1"].Fields().Delete("Bob"); },
       {"Row", "Visitor", "Home", "Winner", "Cyd"}},
      {"SQL run straight on the same connection",
       [](Database& same, const std::string&) { Straight(same, "ALTER TABLE Week1 ADD COLUMN Dee TEXT(30)"); },
       {"Row", "Visitor", "Home", "Winner", "Cyd", "Dee"}},
      {"another connection on the file",
       [](Database&, const std::string& file) {
         Database other = DBEngine::OpenDatabase(file, false, false, ";pwd=" + SeasonPassword);
         AppendText(other, "Eve");
       },
       {"Row", "Visitor", "Home", "Winner", "Cyd", "Dee", "Eve"}},
      // The version is back where it was before the field that was seen, and moves again with another field.
      {"a field seen inside a rolled-back transaction",
       [](Database& same, const std::string&) {
         // SQLite restores the schema version on rollback, and adding Gus raises it by the same
         // step that Fay did. Gus therefore appears under the version at which Fay was seen, and
         // the expected names rule out Fay.
         same.BeginTrans();
         Straight(same, "ALTER TABLE Week1 ADD COLUMN Fay TEXT(30)");
         EXPECT_EQ(RecordsetNames(same, "Week1").back(), "Fay");
         same.Rollback();
         Straight(same, "ALTER TABLE Week1 ADD COLUMN Gus TEXT(30)");
       },
       {"Row", "Visitor", "Home", "Winner", "Cyd", "Dee", "Eve", "Gus"}},
      {"a temporary table of the name",
       [](Database& same, const std::string&) {
         // A temporary table of the same name hides the stored one when the name is used without a
         // schema, so only Row and Hal are expected.
         Session::FindOpen(same.Name())->Conn().Exec("CREATE TEMP TABLE Week1 (Row SMALLINT, Hal TEXT(30))");
       },
       {"Row", "Hal"}},
  };
  // Each case writes a different value, so a count of exactly 1 proves that this case's write
  // landed in the field.
  int written = 0;
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string value = "written " + std::to_string(++written);
    ASSERT_FALSE(RecordsetNames(db_, "Week1").empty());  // read before the change
    ASSERT_FALSE(RecordsetNames(db_, "SELECT * FROM Week1").empty());
    c.change(db_, Path("Season.vdr"));
    EXPECT_EQ(RecordsetNames(db_, "Week1"), c.fields);
    EXPECT_EQ(RecordsetNames(db_, "SELECT * FROM Week1"), c.fields);
    Recordset rs = db_.OpenRecordset("Week1");
    rs.AddNew();
    // Writing the field just added, renamed or surfaced shows that the recordset can store it, not
    // only list it.
    rs.Fields(c.fields.back()).SetValue(value);
    rs.Update();
    EXPECT_EQ(db_.OpenRecordset("SELECT * FROM Week1 WHERE [" + c.fields.back() + "] = ?", dbOpenDynaset, {value})
                  .RecordCount(),
              1);
  }
}

}  // namespace
}  // namespace vb::test
