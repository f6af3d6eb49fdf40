/*
 * Builds and inspects the fixture's season. MakeSeason creates the season file through the store,
 * opens it into the window's SeasonDb and fills the week list. The other helpers read that open
 * database back through Season(), so tests can check its tables, fields, row counts and single
 * values. Season() dereferences SeasonDb, so these helpers need MakeSeason to have run first.
 * MakeSeason and SelectWeek both change the list under the WeekChangeGuard flag word, so that no
 * week switch starts.
 */
#include "tests/store/support/season_test_support.h"

#include "app/settings/file_passwords.h"
#include "app/window/mailbox_words.h"

namespace vd::test {

using namespace vb::dao;

void SeasonTest::MakeSeason(const std::string& name, int weeks) {
  w.Show();
  w.SeasonFileArg = name + ".vdr";
  ASSERT_TRUE(store.CreateSeasonDatabase());
  w.SeasonDb = std::make_unique<Database>(OpenSeasonFile(name + ".vdr"));
  w.SetShownSeason(name);
  // The created season starts with one week, so only the weeks beyond the first are added, and
  // Registration's Weeks is then set to the full count; for example, 4 weeks adds 3 and stores 4.
  if (weeks > 1) {
    w.WeeksToAdd = weeks - 1;
    store.AddSeasonWeeks();
    Season().Execute("UPDATE Registration SET Weeks = ?;", {weeks});
  }
  // One entry is listed per season week, and the first is selected, so the list and ShownWeek
  // agree from the start.
  w.CmbWeek.Clear();  // as the start-up does: the designed weeks give way to the season's
  for (int week = 1; week <= weeks; ++week) w.CmbWeek.AddItem(WeekListText(week));
  SelectWeek(0);
  w.ShownWeek = w.CmbWeek.Text();
}

void SeasonTest::SetUpMainWindow() {
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.LoadSettings();
  w.MeasureWeekScoreTemplate();
}

void SeasonTest::SelectWeek(int index) {
  // The caller's flag word is saved and put back after the selection, so the guard holds only
  // while the list index changes.
  const std::string flag = FlagWord(w);
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(index);
  SetFlagWord(w, flag);
}

Database SeasonTest::OpenSeasonFile(const std::string& fileName) {
  // The first flag opens the file exclusively and the second opens it writable; the season
  // password is added to the connect string.
  return DBEngine::OpenDatabase(ProgramFile(fileName), true, false, ";pwd=" + SeasonPassword());
}

void SeasonTest::AddPlayerRow(const std::string& player, const std::string& current) {
  // Opens WeekTotals as a table recordset and adds one row with only Player and Current set.
  Recordset rows = Season().OpenRecordset("WeekTotals", dbOpenTable);
  rows.AddNew();
  rows.Fields("Player").SetValue(player);
  rows.Fields("Current").SetValue(current);
  rows.Update();
}

std::vector<std::string> SeasonTest::TableNames() {
  std::vector<std::string> names;
  TableDefsCollection& tables = Season().TableDefs();
  for (int i = 0; i < tables.Count(); ++i) names.push_back(tables[i].Name());
  return names;
}

std::vector<std::string> SeasonTest::FieldNames(const std::string& table) {
  std::vector<std::string> names;
  FieldsCollection& fields = Season().TableDefs()[table].Fields();
  for (int i = 0; i < fields.Count(); ++i) names.push_back(fields[i].Name());
  return names;
}

int SeasonTest::RecordCount(const std::string& table) {
  return Season().OpenRecordset(table, dbOpenSnapshot).RecordCount();
}

vb::Variant SeasonTest::Value(const std::string& table, const std::string& field, const std::string& where,
                              const std::vector<vb::Variant>& params) {
  // The field and table names are quoted, but the where text goes in as given, with its ? marks
  // bound from params. Only the first row's value is returned, and no row gives an empty Variant.
  Recordset rs = Season().OpenRecordset(
      "SELECT " + QuoteName(field) + " FROM " + QuoteName(table) + (where.empty() ? "" : " WHERE " + where),
      dbOpenSnapshot, params);
  return rs.Eof() ? vb::Variant() : rs.Fields(0).Value();
}

bool SeasonTest::HasIndex(Database& db, const std::string& table) {
  // Looks for an index named after the table plus ':NewIndex' (for Teams, 'Teams:NewIndex') and is
  // true only when exactly one such entry exists.
  Recordset rs = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND name = ?",
                                  dbOpenSnapshot, {table, table + ":NewIndex"});
  return rs.RecordCount() == 1;
}

// Gives back the Number of a thrown VbError, or 0 when the call returns. Exceptions of other types
// pass through.
int ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const vb::VbError& e) {
    return e.Number;
  }
  return 0;
}

}  // namespace vd::test
