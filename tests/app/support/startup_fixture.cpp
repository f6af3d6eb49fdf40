/*
 * Sets up and tears down the start-up fixture and makes season files in its temporary program
 * folder. The constructor wires the main window, releases any held single-instance lock and points
 * the resource variable at the carried folder. The destructor releases the lock again and removes
 * that variable. MakeSeasonFile builds an encrypted season file with week tables, totals,
 * registration and optional players. MakeMisshapenSeasonFile builds a file whose only table lacks
 * fields.
 */
#include "tests/app/support/startup_fixture.h"

#include <cstdlib>

#include "app/settings/file_passwords.h"
#include "app/main_window_wiring.h"
#include "platform/dao/dao.h"
#include "platform/shell/single_instance.h"
#include "platform/text/file_bytes.h"
#include "store/season_db.h"
#include "store/season_file_care.h"

namespace vd::test {

using namespace vb::dao;

// Each start claims the instance lock of its program folder; every test starts with none held.
StartUpTest::StartUpTest() {
  WireMainWindow(w);
  vb::ReleaseSingleInstance();
  // The final argument 1 makes setenv overwrite any value left over from a previous test.
  setenv("VANDRETH_RESOURCE_DIR", VANDRETH_CARRIED_DIR, 1);
}

StartUpTest::~StartUpTest() {
  vb::ReleaseSingleInstance();
  unsetenv("VANDRETH_RESOURCE_DIR");
}

std::string StartUpTest::MakeSeasonFile(const std::string& fileName, int weeks, int players,
                                        const std::string& password) {
  const std::string path = ProgramFile(fileName);
  Database db = DBEngine::CreateDatabase(path, dbLangGeneral, dbEncrypt);
  // An empty password argument falls back to the season password, so the program can open the file
  // with its usual password.
  db.NewPassword("", password.empty() ? SeasonPassword() : password);
  CreateWeekTable(db, 1);
  // WeekTotals is created after Week1 exists. Each later week then needs its totals columns added
  // explicitly, and with weeks of 1 or less the loop adds nothing. For weeks = 3, the file gets
  // tables Week1 to Week3 and Registration.Weeks is set to 3.
  CreateWeekTotals(db);
  CreateRegistration(db);
  for (int week = 2; week <= weeks; ++week) {
    CreateWeekTable(db, week);
    AddWeekTotalsColumns(db, week);
  }
  db.Execute("UPDATE Registration SET Weeks = ?;", {weeks});
  for (int p = 1; p <= players; ++p)
    db.Execute("INSERT INTO WeekTotals (Player, Current) VALUES (?, 'On');", {"Player " + std::to_string(p)});
  db.Close();
  return path;
}

std::string StartUpTest::MakeMisshapenSeasonFile(const std::string& fileName) {
  const std::string path = ProgramFile(fileName);
  Database db = DBEngine::CreateDatabase(path, dbLangGeneral, dbEncrypt);
  db.NewPassword("", SeasonPassword());
  TableDef week = db.CreateTableDef("Week1");
  // Only three text fields are made, so the table has no Winner field.
  for (const char* field : {"Row", "Visitor", "Home"}) week.Fields().Append(week.CreateField(field, dbText, 30));
  db.TableDefs().Append(week);
  db.Close();
  return path;
}

void StartUpTest::BackUp(const std::string& seasonName) {
  // A fresh main window that only names the season, which lets SeasonFileCare compact and back up
  // that file.
  FrmVandreth leaving;
  leaving.SetShownSeason(seasonName);
  SeasonFileCare(leaving).CompactAndBackUpSeason();
}

std::string StartUpTest::Bytes(const std::string& path) { return vb::ReadBinaryFile(path); }

}  // namespace vd::test
