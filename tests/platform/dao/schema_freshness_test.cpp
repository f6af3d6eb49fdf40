// Table definitions follow the stored table: a change made by another statement, handle or connection is seen at
// the next read, and the check behind every read costs no fresh statement.
#include <sqlite3.h>

#include "dao_test_support.h"
#include "platform/dao/session.h"

namespace vb::dao::testing {
namespace {

class SchemaFreshness : public DaoTest {
protected:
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
  sqlite3_set_authorizer(Session::FindOpen(db_.Name())->Conn().Handle(), CountSchemaCheck, &prepared);
  for (int round = 0; round < 20; ++round) EXPECT_EQ(Names(fields).size(), 6U);
  EXPECT_LE(prepared, 1);
}

struct ChangeCase {
  const char* name;
  std::function<void(Database& same, const std::string& file)> change;
  std::vector<std::string> fields;
};

TEST_F(SchemaFreshness, AChangeMadeElsewhereIsSeenAtTheNextRead) {
  const std::vector<ChangeCase> cases = {
      {"a Jet statement on the same database",
       [](Database& same, const std::string&) { same.Execute("ALTER TABLE Week1 DROP COLUMN [Ann];"); },
       {"Row", "Visitor", "Home", "Winner", "Bob"}},
      {"another handle on the same table", [](Database& same, const std::string&) { AppendText(same, "Cy"); },
       {"Row", "Visitor", "Home", "Winner", "Bob", "Cy"}},
      {"SQL run straight on the same connection",
       [](Database& same, const std::string&) {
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
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(Names(fields).empty());  // read before the change
    c.change(db_, Path("Season.vdr"));
    EXPECT_EQ(Names(fields), c.fields);
    EXPECT_EQ(fields.Contains(c.fields.back()), true);
  }
}

}  // namespace
}  // namespace vb::dao::testing
