/*
 * Test helpers that freeze the clock, give LibreOffice a work folder and build week 1's data on
 * top of the printout fixture. AddStoredPlayers and SetStored write per-player totals into the
 * season database's WeekTotals rows, and Decide writes a winner cell the way the grid shows it.
 * Create queues the macro question's answer before choosing a Spreadsheet style item, so every
 * message box the command raises is answered in the order scripted. Workbook and Folder name the
 * week's file from the shown season and the week list's text, so both follow ShowSecondWeek's
 * change of week.
 */
#include "tests/output/workbook/workbook_fixture.h"

#include "app/window/column_fit.h"
#include <filesystem>

#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/text/strings.h"
#include "store/season_db.h"
#include "store/season_layout.h"
#include "store/season_schema.h"

namespace vd::test {

void WorkbookTest::SetUp() {
  GridPrintoutTest::SetUp();
  // A fixed time, so anything the command takes from the clock is the same on every run.
  host.Clock().SetNow(vb::DateTime{2026, 10, 5, 9, 30, 0, 0});
  // ConvertWorkbook and RunMacro put their LibreOffice profiles and converted files under this
  // folder.
  work = (folders.Root() / "office").string();
  std::filesystem::create_directories(work);
}

void WorkbookTest::AddStoredPlayers(int players) {
  AddPlayers(players);
  // The week number comes from the week list's text and picks that week's columns in WeekTotals.
  const int week = WeekOfListText(w.CmbWeek.Text());
  for (int n = 1; n <= players; ++n) {
    const std::string name = "Player " + std::to_string(n);
    AddPlayerRow(name);
    // Player 3, for example, stores week teams 3, week points 30, year-to-date teams 9 and points
    // 90, and tie-breaker 3.
    SetStored(name, WeekTeamsColumn(week), n);
    SetStored(name, WeekPointsColumn(week), 10 * n);
    SetStored(name, YtdTeamsField, 3 * n);
    SetStored(name, YtdPointsField, 30 * n);
    SetStored(name, TieBreakerColumn(week), n);
  }
}

void WorkbookTest::SetStored(const std::string& player, const std::string& field, double value) {
  // The column name is built into the SQL, so it is quoted as a name; the value and the player are
  // bound as parameters.
  Season().Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(field) + " = ? WHERE Player = ?", {value, player});
}

void WorkbookTest::Decide(int game, const std::string& team) {
  // Every decided game gets the score 21 to 14, with the text fitted to the winner column's width.
  SetCell(GameRowOf(game), WinnerColumn, WinnerText(team, ScorePart(21, 14), ColumnFit(w, WinnerColumn)));
}

void WorkbookTest::Create(int style, int macroAnswer, const std::function<void()>& then) {
  // The answer is queued before the item is chosen. Boxes that `then` queues come after it, in the
  // order the command asks them.
  host.ExpectMsgBox("Do you want to create a macro for the spreadsheet?", macroAnswer);
  if (then) then();
  ASSERT_TRUE(vb::UserChoose(w.MnuSStyle(style)));
}

std::string WorkbookTest::Folder() const { return SpreadsheetsFolder(w.ShownSeason()); }

std::string WorkbookTest::Workbook(const std::string& extension) const {
  // The week list's text, trimmed, plus the extension, for example "Week 1" gives "Week 1.xlsm" in
  // the season's spreadsheets folder.
  return Folder() + "/" + vb::Trim(w.CmbWeek.Text()) + extension;
}

void WorkbookTest::ShowSecondWeek() {
  // Adds one week through the store, records two weeks in Registration and lists week 2, so week
  // 2's totals columns exist before it is selected.
  w.WeeksToAdd = 1;
  store.AddSeasonWeeks();
  Season().Execute("UPDATE Registration SET Weeks = ?;", {2});
  w.CmbWeek.AddItem(WeekListText(2));
  SelectWeek(1);
  // Set after the selection so the shown week matches the list's text.
  w.ShownWeek = w.CmbWeek.Text();
}

}  // namespace vd::test
