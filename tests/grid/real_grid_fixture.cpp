/*
 * Lays extra players and games into the saved season's first week before the program starts, then
 * reads the started grid's header row. StartAfter opens the season file with its password, lets
 * the caller write, and closes the file before Start, so the program loads what was written.
 * AddPlayers and SetGame write only into week 1's table, plus a WeekTotals row for each added
 * player.
 */
#include "tests/grid/real_grid_fixture.h"

#include "app/settings/file_passwords.h"
#include "store/season_paths.h"
#include "store/season_schema.h"
#include "store/season_tables.h"

namespace vd::test {

using namespace vb::dao;

void RealGridTest::StartAfter(const std::function<void(Database&)>& lay) {
  MakeSavedSeason();
  Database db = DBEngine::OpenDatabase(ProgramFile("Pool.vdr"), true, false, ";pwd=" + SeasonPassword());
  lay(db);
  db.Close();
  Start();
  ASSERT_TRUE(w.Visible());
  ASSERT_TRUE(BecomesActive(w));
}

void RealGridTest::AddPlayers(Database& db, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    TableDef week = db.TableDefs()[WeekTableName(1)];
    AppendPlayerField(week, name);
    // The player's name goes into the header record's new field, and a WeekTotals row marks him
    // current with 'On'.
    db.Execute("UPDATE " + WeekTableName(1) + " SET " + QuoteName(name) + " = ? WHERE " + RowField + " = ?;",
               {name, HeaderRecord});
    db.Execute("INSERT INTO WeekTotals (" + std::string(PlayerField) + ", " + CurrentField + ") VALUES (?, 'On');",
               {name});
  }
}

void RealGridTest::SetGame(Database& db, int row, const std::string& visitor, const std::string& home) {
  db.Execute("UPDATE " + WeekTableName(1) + " SET " + VisitorField + " = ?, " + HomeField + " = ? WHERE " + RowField +
                 " = ?;",
             {visitor, home, row});
}

// Empty header cells are skipped, so free columns do not appear in the list.
std::vector<std::string> RealGridTest::ShownPlayers() const {
  std::vector<std::string> names;
  for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
    if (!Cell(HeaderRow, c).empty()) names.push_back(Cell(HeaderRow, c));
  return names;
}

// Returns -1 when no header cell matches the name exactly.
int RealGridTest::ColumnOf(const std::string& player) const {
  for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
    if (Cell(HeaderRow, c) == player) return c;
  return -1;
}

// Stops at the first column whose right edge passes the grid's width, and returns
// FirstPlayerColumn even when no column fits whole.
int RealGridTest::LastWholeColumn() const {
  const vb::FlexGrid& g = w.FlexGrid;
  int last = FirstPlayerColumn;
  for (int c = FirstPlayerColumn; c < g.Cols() && g.ColPos(c) + g.ColWidth(c) <= g.Width(); ++c) last = c;
  return last;
}

}  // namespace vd::test
