/*
 * Starts the wired main window the way the program does at start-up, over a two-week season "Pool"
 * whose file the setting Last names. The helpers then drive the season dialog through the File
 * menu, give Pool players, make other season files, and read closed files back by query or as raw
 * bytes. SetUp has to finish before any helper runs, and TearDown unloads the dialog only when a
 * test left it loaded.
 */
#include "tests/store/commands/season_command_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/main_window_wiring.h"
#include "app/settings/settings.h"
#include "platform/forms/user_input.h"
#include "store/season_tables.h"
#include "store/week_store.h"
#include "tests/support/stored_settings.h"

namespace vd::test {

using namespace vb::dao;

// The steps follow start-up order, and Pool's file is made before SetUpAfterShow runs; the opener
// variable is set first so no help or document call starts a real program.
void SeasonCommandTest::SetUp() {
  // Help and documents go to an opener that does nothing.
  ::setenv("VANDRETH_OPENER", "/bin/true", 1);
  WireMainWindow(w);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.LoadSettings();
  w.MeasureWeekScoreTemplate();
  MakeSeason("Pool", 2);
  w.SetUpAfterShow();
  // Last is written only after the window is shown, and it names Pool's file as it lies in the
  // program folder.
  WriteSetting("Last", "Pool.vdr");
}

void SeasonCommandTest::TearDown() {
  // The base tear-down runs first, and the dialog is unloaded only if it is still loaded, so a
  // test that closed it leaves nothing to undo.
  SeasonTest::TearDown();
  if (Dialog().Loaded()) Dialog().Unload();
  ::unsetenv("VANDRETH_OPENER");
}

// A failed ASSERT here leaves only this helper, so the calling test still runs on with the failure
// recorded.
void SeasonCommandTest::Run(int command, const std::string& name) {
  w.MnuFile_Click(command);
  ASSERT_TRUE(Dialog().Visible());
  ASSERT_TRUE(vb::UserType(Dialog().TxtFile, name));
  PressOk();
}

void SeasonCommandTest::PressOk() { ASSERT_TRUE(vb::UserClick(Dialog().CmdNew(0))); }

// Every name in all gets a WeekTotals row: "On" if it is in inWeek, otherwise "Off". Only the
// inWeek names get a Week1 field, in inWeek's order. For example, all {Ann, Bob, Cy} with inWeek
// {Cy, Ann} gives Ann On, Bob Off, Cy On, and the Week1 fields Cy then Ann.
void SeasonCommandTest::GivePoolPlayers(const std::vector<std::string>& all, const std::vector<std::string>& inWeek) {
  for (const std::string& player : all) {
    const bool plays = std::find(inWeek.begin(), inWeek.end(), player) != inWeek.end();
    AddPlayerRow(player, plays ? "On" : "Off");
  }
  TableDef week1 = Season().TableDefs()["Week1"];
  for (const std::string& player : inWeek) AppendPlayerField(week1, player);
  // Refreshes the fields collection so the appended player fields show in it.
  week1.Fields().Refresh();
}

void SeasonCommandTest::LoadShownWeek() { w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek); }

// SeasonFileArg stays set to this file afterwards. The file is opened again on its own connection
// for the inserts, then closed before returning.
void SeasonCommandTest::MakeOtherSeason(const std::string& name, const std::vector<std::string>& players) {
  w.SeasonFileArg = name + ".vdr";
  ASSERT_TRUE(store.CreateSeasonDatabase());
  Database db = OpenSeasonFile(name + ".vdr");
  for (const std::string& player : players)
    db.Execute("INSERT INTO WeekTotals (Player, Current) VALUES (?, 'On');", {player});
  db.Close();
}

vb::Variant SeasonCommandTest::ValueOf(const std::string& fileName, const std::string& sql,
                                       const std::vector<vb::Variant>& params) {
  Database db = OpenSeasonFile(fileName);
  Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot, params);
  // With no row the result is an empty Variant rather than an error.
  vb::Variant value = rs.Eof() ? vb::Variant() : rs.Fields(0).Value();
  rs.Close();
  db.Close();
  return value;
}

std::string SeasonCommandTest::Bytes(const std::string& fileName) const {
  std::ifstream in(folders.Program() / fileName, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The path is taken under "program", which is the folder that folders.Program() and Bytes read
// from.
void SeasonCommandTest::WriteFile(const std::string& relative, const std::string& content) const {
  folders.Write(std::filesystem::path("program") / relative, content);
}

}  // namespace vd::test
