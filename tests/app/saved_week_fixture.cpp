/*
 * Builds a season file whose chosen week is already saved, with its games, winners, three players'
 * picks and guesses, and their totals. It then points the settings at that file and week so the
 * next start opens it there. StartOnSavedWeek makes that file, starts the program and waits until
 * the main window holds the window system's focus. The other helpers reach the Qt widgets behind
 * forms and controls.
 */
#include "tests/app/saved_week_fixture.h"

#include <QGuiApplication>
#include <QWindow>

#include <QTableView>
#include <QTest>

#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/qt/form_face.h"
#include "store/season_schema.h"

namespace vd::testing {

namespace {

using namespace vb::dao;

struct SavedGame {
  int Row;
  const char *Visitor, *Home, *Winner;
};
// Winners come in several forms: team with score, team alone, empty for row 6, and on the
// tie-breaker row a score with its total, 24 + 17 = 41.
constexpr SavedGame Games[] = {{3, "Bears", "Lions", "Bears          21 - 14"},
                               {4, "Packers", "Vikings", "Vikings        30 - 3"},
                               {5, "Giants", "Eagles", "Eagles"},
                               {6, "Cowboys", "Commanders", ""},
                               {TieBreakerRow, "Cowboys", "Commanders", "24 - 17  (41)"}};

struct SavedPlayer {
  const char* Name;
  const char* Picks[4];  // stored picks of rows 3 to 6
  const char* Guess;
  int Teams, Points;
};
// Teams and Points agree with the winners above. Ann's Bears|4 and Vikings|3 both won, giving 2
// teams and 7 points. Bob's Vikings|2 and Eagles|4 give 6, and Cid has none. Row 6 has no winner,
// so it adds nothing.
constexpr SavedPlayer Players[] = {{"Ann", {"Bears|4", "Vikings|3", "Giants|2", "Cowboys|1"}, "35", 2, 7},
                                   {"Bob", {"Lions|1", "Vikings|2", "Eagles|4", "Commanders|3"}, "44", 2, 6},
                                   {"Cid", {"Lions|2", "Packers|1", "Giants|4", "Cowboys|3"}, "", 0, 0}};

void SetRecord(Database& db, int week, const std::string& field, int row, const std::string& value) {
  // The table and field names are spliced into the SQL text, while the value and row are bound as
  // parameters.
  db.Execute("UPDATE " + WeekTableName(week) + " SET " + QuoteName(field) + " = ? WHERE " + RowField + " = ?;",
             {value, row});
}

}  // namespace

void SavedWeekTest::MakeSavedSeason(const std::string& fileName, int week, int weeks) {
  // The file starts with no players; each one is added below as its own text column of the week
  // table.
  const std::string path = MakeSeasonFile(fileName, weeks, 0);
  Database db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
  SetRecord(db, week, VisitorField, StatusRecord, std::string(SavedMarker));
  for (const SavedGame& g : Games) {
    SetRecord(db, week, VisitorField, g.Row, g.Visitor);
    SetRecord(db, week, HomeField, g.Row, g.Home);
    SetRecord(db, week, WinnerField, g.Row, g.Winner);
  }
  for (const SavedPlayer& p : Players) {
    TableDef table = db.TableDefs()[WeekTableName(week)];
    Field field = table.CreateField(p.Name, dbText, 30);
    field.SetAllowZeroLength(true);
    field.SetDefaultValue("");
    // The column must be appended before SetRecord can write the player's name, picks and guess
    // into it.
    table.Fields().Append(field);
    SetRecord(db, week, p.Name, HeaderRecord, p.Name);
    for (int i = 0; i < 4; ++i) SetRecord(db, week, p.Name, FirstGameRow + i, p.Picks[i]);
    SetRecord(db, week, p.Name, TieBreakerRecord, p.Guess);
    db.Execute("INSERT INTO WeekTotals (" + std::string(PlayerField) + ", " + CurrentField + ", " + YtdTeamsField +
                   ", " + YtdPointsField + ", " + WeeksPlayedField + ", " + QuoteName(WeekTeamsColumn(week)) + ", " +
                   QuoteName(WeekPointsColumn(week)) + ") VALUES (?, 'On', ?, ?, 1, ?, ?);",
               {p.Name, p.Teams, p.Points, p.Teams, p.Points});
  }
  db.Close();
  // The start-up reads these two settings, so they must be written before Start.
  WriteSetting("Last", fileName);
  WriteSetting("Week", WeekListText(week));
}

void SavedWeekTest::StartOnSavedWeek() {
  MakeSavedSeason();
  Start();
  ASSERT_TRUE(w.Visible());
  ASSERT_TRUE(BecomesActive(w));
}

vb::qt::FormFace& SavedWeekTest::Face(vb::Form& form) { return vb::qt::FormFace::Of(form); }

QWidget* SavedWeekTest::WidgetOf(const vb::Control& c) { return Face(c.Parent()).WidgetOf(c); }

QWidget* SavedWeekTest::GridTable() { return Face(w).findChild<QTableView*>("FlexGridTable"); }

// Qt counts a window kept with its owner as active while the owner is; the window system's focus tells.
bool SavedWeekTest::BecomesActive(vb::Form& form) {
  QWidget& face = vb::qt::FormFace::Of(form);
  // Returns false if the form never gets the focus window within 2000 ms.
  return QTest::qWaitFor([&face] { return face.windowHandle() && QGuiApplication::focusWindow() == face.windowHandle(); },
                         2000);
}

}  // namespace vd::testing
