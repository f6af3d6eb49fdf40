#include "tests/app/saved_week_fixture.h"

#include <QTableView>
#include <QTest>

#include "app/file_passwords.h"
#include "app/settings.h"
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
constexpr SavedPlayer Players[] = {{"Ann", {"Bears|4", "Vikings|3", "Giants|2", "Cowboys|1"}, "35", 2, 7},
                                   {"Bob", {"Lions|1", "Vikings|2", "Eagles|4", "Commanders|3"}, "44", 2, 6},
                                   {"Cid", {"Lions|2", "Packers|1", "Giants|4", "Cowboys|3"}, "", 0, 0}};

void SetRecord(Database& db, const std::string& field, int row, const std::string& value) {
  db.Execute("UPDATE Week1 SET " + QuoteName(field) + " = ? WHERE " + RowField + " = ?;", {value, row});
}

}  // namespace

void SavedWeekTest::MakeSavedSeason() {
  const std::string path = MakeSeasonFile("Pool.vdr", 2, 0);
  Database db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
  SetRecord(db, VisitorField, StatusRecord, std::string(SavedMarker));
  for (const SavedGame& g : Games) {
    SetRecord(db, VisitorField, g.Row, g.Visitor);
    SetRecord(db, HomeField, g.Row, g.Home);
    SetRecord(db, WinnerField, g.Row, g.Winner);
  }
  for (const SavedPlayer& p : Players) {
    TableDef week = db.TableDefs()[WeekTableName(1)];
    Field field = week.CreateField(p.Name, dbText, 30);
    field.SetAllowZeroLength(true);
    field.SetDefaultValue("");
    week.Fields().Append(field);
    SetRecord(db, p.Name, HeaderRecord, p.Name);
    for (int i = 0; i < 4; ++i) SetRecord(db, p.Name, FirstGameRow + i, p.Picks[i]);
    SetRecord(db, p.Name, TieBreakerRecord, p.Guess);
    db.Execute("INSERT INTO WeekTotals (" + std::string(PlayerField) + ", " + CurrentField + ", " + YtdTeamsField +
                   ", " + YtdPointsField + ", " + WeeksPlayedField + ", " + QuoteName(WeekTeamsColumn(1)) + ", " +
                   QuoteName(WeekPointsColumn(1)) + ") VALUES (?, 'On', ?, ?, 1, ?, ?);",
               {p.Name, p.Teams, p.Points, p.Teams, p.Points});
  }
  db.Close();
  WriteSetting("Last", "Pool.vdr");
  WriteSetting("Week", WeekListText(1));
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

bool SavedWeekTest::BecomesActive(vb::Form& form) {
  return QTest::qWaitForWindowActive(&vb::qt::FormFace::Of(form), 2000);
}

}  // namespace vd::testing
