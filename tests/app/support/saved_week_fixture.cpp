/*
 * Builds season files on disk for tests that must start on a week already saved, and gives those
 * tests access to the Qt widgets behind the forms. MakeSavedSeason starts from an empty file made
 * by MakeSeasonFile with no players. It reopens the file with the season password, marks the
 * week's status record as saved, writes the game rows, and adds each player as a text field in the
 * week table plus a WeekTotals row. It then closes the file and stores it as the last season and
 * week in the settings, so the next start-up opens it. MakeFullSeason follows the same steps with
 * only numbered players and no games. StartOnSavedWeek chains that file, the real start-up and a
 * wait for the main window to be visible and focused.
 */
#include "tests/app/support/saved_week_fixture.h"

#include <QGuiApplication>
#include <QWindow>

#include <QTableView>
#include <QTest>

#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/qt/form_face.h"
#include "store/season_schema.h"
#include "tests/support/stored_settings.h"

namespace vd::test {

namespace {

using namespace vb::dao;

// One stored game row: its row number, both teams, and the text its Winner field holds.
struct SavedGame {
  int Row;
  const char *Visitor, *Home, *Winner;
};
// The Winner texts cover four shapes: a team with a score, a team alone, an empty text for a game
// without a result, and a score with a parenthesised number in the tie-breaker row.
constexpr SavedGame Games[] = {{3, "Bears", "Lions", "Bears          21 - 14"},
                               {4, "Packers", "Vikings", "Vikings        30 - 3"},
                               {5, "Giants", "Eagles", "Eagles"},
                               {6, "Cowboys", "Commanders", ""},
                               {TieBreakerRow, "Cowboys", "Commanders", "24 - 17  (41)"}};

// Picks are stored as "team|number" texts, and Guess is written to the tie-breaker record. Teams
// and Points are the player's stored totals.
struct SavedPlayer {
  const char* Name;
  const char* Picks[4];  // stored picks of rows 3 to 6
  const char* Guess;
  int Teams, Points;
};
// The stored totals agree with the games. Ann's Bears|4 and Vikings|3 match the winners of rows 3
// and 4, which gives 2 teams and 4 + 3 = 7 points. Her Giants pick loses, and row 6 has no winner
// yet. Cid matches nothing and has an empty guess.
constexpr SavedPlayer Players[] = {{"Ann", {"Bears|4", "Vikings|3", "Giants|2", "Cowboys|1"}, "35", 2, 7},
                                   {"Bob", {"Lions|1", "Vikings|2", "Eagles|4", "Commanders|3"}, "44", 2, 6},
                                   {"Cid", {"Lions|2", "Packers|1", "Giants|4", "Cowboys|3"}, "", 0, 0}};

// The table and field names are joined into the SQL text, while the value and the row are bound as
// parameters. If no record has that row number, nothing changes, since UPDATE inserts no record.
void SetRecord(Database& db, int week, const std::string& field, int row, const std::string& value) {
  db.Execute("UPDATE " + WeekTableName(week) + " SET " + QuoteName(field) + " = ? WHERE " + RowField + " = ?;",
             {value, row});
}

// The player's field in the week's table with his name in the header record, and his WeekTotals row.
void AddSavedPlayer(Database& db, int week, const std::string& name, int teams, int points) {
  TableDef table = db.TableDefs()[WeekTableName(week)];
  Field field = table.CreateField(name, dbText, 30);
  field.SetAllowZeroLength(true);
  field.SetDefaultValue("");
  table.Fields().Append(field);
  SetRecord(db, week, name, HeaderRecord, name);
  // The same teams and points go into both the year-to-date columns and this week's columns, with
  // Current 'On' and one week played.
  db.Execute("INSERT INTO WeekTotals (" + std::string(PlayerField) + ", " + CurrentField + ", " + YtdTeamsField + ", " +
                 YtdPointsField + ", " + WeeksPlayedField + ", " + QuoteName(WeekTeamsColumn(week)) + ", " +
                 QuoteName(WeekPointsColumn(week)) + ") VALUES (?, 'On', ?, ?, 1, ?, ?);",
             {name, teams, points, teams, points});
}

// Stores this file and week as the ones the start-up reopens.
void MakeLastSeason(const std::string& fileName, int week) {
  WriteSetting("Last", fileName);
  WriteSetting("Week", WeekListText(week));
}

}  // namespace

void SavedWeekTest::MakeSavedSeason(const std::string& fileName, int week, int weeks) {
  // The file is made with no players, so the only WeekTotals rows are the ones added below.
  const std::string path = MakeSeasonFile(fileName, weeks, 0);
  Database db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
  SetRecord(db, week, VisitorField, StatusRecord, std::string(SavedMarker));
  for (const SavedGame& g : Games) {
    SetRecord(db, week, VisitorField, g.Row, g.Visitor);
    SetRecord(db, week, HomeField, g.Row, g.Home);
    SetRecord(db, week, WinnerField, g.Row, g.Winner);
  }
  for (const SavedPlayer& p : Players) {
    AddSavedPlayer(db, week, p.Name, p.Teams, p.Points);
    // Picks go into the four rows starting at FirstGameRow, in the order of the Picks array.
    for (int i = 0; i < 4; ++i) SetRecord(db, week, p.Name, FirstGameRow + i, p.Picks[i]);
    SetRecord(db, week, p.Name, TieBreakerRecord, p.Guess);
  }
  // The file is closed before the settings name it as the last season, so the program under test
  // opens it afresh.
  db.Close();
  MakeLastSeason(fileName, week);
}

void SavedWeekTest::MakeFullSeason(const std::string& fileName, int players) {
  const std::string path = MakeSeasonFile(fileName, 1, 0);
  Database db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
  SetRecord(db, 1, VisitorField, StatusRecord, std::string(SavedMarker));
  // The players are named "Player 1" up to "Player N", each with zero totals and no picks.
  for (int p = 1; p <= players; ++p) AddSavedPlayer(db, 1, "Player " + std::to_string(p), 0, 0);
  db.Close();
  MakeLastSeason(fileName, 1);
}

void SavedWeekTest::StartOnSavedWeek() {
  MakeSavedSeason();
  Start();
  // ASSERT stops this helper at the first failure, so the focus wait never runs on a window that
  // was not shown.
  ASSERT_TRUE(w.Visible());
  ASSERT_TRUE(BecomesActive(w));
}

vb::qt::FormFace& SavedWeekTest::Face(vb::Form& form) { return vb::qt::FormFace::Of(form); }

QWidget* SavedWeekTest::WidgetOf(const vb::Control& c) { return Face(c.Parent()).WidgetOf(c); }

// Searches the main window's Qt children by object name. Qt's findChild returns nullptr when no
// table view has that name.
QWidget* SavedWeekTest::GridTable() { return Face(w).findChild<QTableView*>("FlexGridTable"); }

// Qt counts a window kept with its owner as active while the owner is; the window system's focus tells.
bool SavedWeekTest::BecomesActive(vb::Form& form) {
  QWidget& face = vb::qt::FormFace::Of(form);
  // windowHandle is checked first because it is null until Qt has created the native window.
  // qWaitFor polls for up to 2000 ms and returns false on timeout.
  return QTest::qWaitFor([&face] { return face.windowHandle() && QGuiApplication::focusWindow() == face.windowHandle(); },
                         2000);
}

}  // namespace vd::test
