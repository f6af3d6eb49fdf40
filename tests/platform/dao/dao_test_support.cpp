/*
 * Gives each database test a temporary folder of its own, which TearDown removes, and builds
 * encrypted season files with week tables of 21 numbered records. It also reaches below the DAO
 * objects to the SQLite connection, to read a table's root page, to rebuild a table with its rules
 * as checks or triggers, and to list its rule triggers. The helpers that take a Database find that
 * connection through the session holding the file open by its name, so the database must still be
 * open when they are called.
 */
#include "dao_test_support.h"

#include <cstdlib>
#include <fstream>

#include "platform/dao/connection.h"
#include "platform/dao/schema.h"
#include "platform/dao/session.h"
#include "platform/dao/sql_quote.h"

namespace vb::test {

using namespace vb::dao;

void DaoTest::SetUp() {
  // mkdtemp replaces the six X's in place, so the pattern must be a writable string; if it returns
  // null, ASSERT ends SetUp before dir_ is set.
  std::string pattern = (std::filesystem::temp_directory_path() / "dao_test_XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
}

// Deletes the folder and every file the test left in it.
void DaoTest::TearDown() { std::filesystem::remove_all(dir_); }

Database DaoTest::NewDatabase(const std::string& name, const std::string& password) {
  // The file is created encrypted, then given its password as a change from the empty one.
  Database db = DBEngine::CreateDatabase(Path(name), dbLangGeneral, dbEncrypt);
  db.NewPassword("", password);
  return db;
}

Database DaoTest::Open(const std::string& name, bool exclusive, const std::string& password) {
  // The password travels in the connect string after ';pwd='.
  return DBEngine::OpenDatabase(Path(name), exclusive, false, ";pwd=" + password);
}

void DaoTest::MakeWeekTable(Database& db, const std::string& table, const std::vector<std::string>& players) {
  TableDef td = db.CreateTableDef(table);
  // Row is the only number field and defaults to 0. The text fields after it (Visitor, Home,
  // Winner, then the players in the given order) hold 30 characters, allow '' and default to ''.
  Field row = td.CreateField("Row", dbInteger);
  row.SetDefaultValue(0);
  td.Fields().Append(row);
  std::vector<std::string> texts = {"Visitor", "Home", "Winner"};
  texts.insert(texts.end(), players.begin(), players.end());
  for (const std::string& name : texts) {
    Field field = td.CreateField(name, dbText, 30);
    field.SetAllowZeroLength(true);
    field.SetDefaultValue("");
    td.Fields().Append(field);
  }
  db.TableDefs().Append(td);
  // The index on Row is made through SQL once the table is stored.
  db.Execute("CREATE INDEX NewIndex ON " + table + "(Row);");
  Recordset rs = db.OpenRecordset(table, dbOpenTable);
  // Rows 0 to 20 make the 21 records. Only Row is set, so every text field takes its default ''.
  for (int r = 0; r <= 20; ++r) {
    rs.AddNew();
    rs.Fields("Row").SetValue(r);
    rs.Update();
  }
  rs.Close();
}

int DaoTest::RootPage(Database& db, const std::string& table) {
  // sqlite_master gives each table's root page; the table name is bound as a parameter rather than
  // spliced into the text.
  Recordset rs = db.OpenRecordset("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?",
                                  dbOpenSnapshot, {table});
  return static_cast<int>(rs.Fields(0).Value().ToInteger());
}

void DaoTest::DamagePage(const std::string& name, int page) {
  constexpr long PageSize = 1024;  // SQLCipher 3's pages
  std::fstream file(Path(name), std::ios::in | std::ios::out | std::ios::binary);
  // Pages count from 1, so page p starts at (p-1)*1024 and the write lands in its middle: for page
  // 3, 64 bytes from byte 2048 + 512 = 2560.
  file.seekp((page - 1) * PageSize + PageSize / 2);
  file << std::string(64, '\x5A');
}

// Finds the session that has the database open under its name, so it works only while the database
// is open.
Connection& ConnOf(Database& db) { return Session::FindOpen(db.Name())->Conn(); }

// The table is renamed aside, created again from its own field definitions in the asked form,
// filled back with every record, and the old copy dropped. All of it runs in one savepoint, so a
// failed step leaves the table as it was.
void KeepRulesAs(Database& db, const std::string& table, RuleForm form) {
  Connection& connection = ConnOf(db);
  const std::vector<FieldDefinition> fields = ReadFields(connection, table);
  std::string columns = "rowid";
  for (const FieldDefinition& field : fields) columns += ", " + QuoteIdent(field.Name);
  const std::string t = QuoteIdent(table);
  Savepoint savepoint(connection);
  connection.Exec("ALTER TABLE " + t + " RENAME TO kept_rows");
  connection.Exec(CreateTableSql(table, fields, form));
  // Copying rowid with the fields keeps each record's identity and order.
  connection.Exec("INSERT INTO " + t + " (" + columns + ") SELECT " + columns + " FROM kept_rows");
  connection.Exec("DROP TABLE kept_rows");
  // Triggers are created only after the records are back, so the copy itself never fires them.
  if (form == RuleForm::Triggers)
    for (const std::string& sql : RuleTriggerSql(table, fields)) connection.Exec(sql);
  savepoint.Commit();
  // The refresh makes the DAO objects read the rebuilt table's fields.
  db.TableDefs().Refresh();
}

std::vector<std::string> RuleTriggersOf(Database& db, const std::string& table) {
  std::vector<std::string> names;
  // Sorted by name, so tests can compare the whole list at once.
  Statement statement(ConnOf(db), "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? ORDER BY name");
  statement.BindAll({table});
  while (statement.Step()) names.push_back(statement.Column(0).ToText());
  return names;
}

}  // namespace vb::test
