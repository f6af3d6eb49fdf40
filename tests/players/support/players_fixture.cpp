/*
 * Builds a three-week season called Pool and a wired main window showing week 2, with games in
 * rows 3 and 4. Tests write WeekTotals rows and week-table fields straight through DAO, then call
 * LoadShownWeek so the store fills the grid as the program does. The readers return grid headers,
 * combo names, WeekTotals values and ordered player names.
 */
#include "tests/players/support/players_fixture.h"

#include "app/window/column_format.h"
#include "app/window/grid_self_move.h"
#include "app/window/mailbox_words.h"
#include "app/main_window_wiring.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"
#include "store/week_store.h"

namespace vd::test {

using namespace vb::dao;

void PlayersTest::SetUp() {
  WireMainWindow(w);
  SetUpMainWindow();
  MakeSeason("Pool", 3);
  SelectWeek(ShownWeekNumber - 1);
  w.ShownWeek = w.CmbWeek.Text();
  w.SetUpAfterShow();
  // The games are written after SetUpAfterShow, so the final LoadShownWeek is what puts them in
  // the grid.
  Season().Execute("UPDATE Week2 SET Visitor = 'Bears', Home = 'Lions' WHERE Row = 3;");
  Season().Execute("UPDATE Week2 SET Visitor = 'Jets', Home = 'Bills' WHERE Row = 4;");
  LoadShownWeek();
}

void PlayersTest::StorePlayers(const std::vector<SeasonPlayer>& players) {
  // Every row gets all eight fields. The week-table fields are added only after the recordset is
  // closed, and only for players in the week.
  Recordset rows = Season().OpenRecordset(std::string(WeekTotalsTable), dbOpenTable);
  for (const SeasonPlayer& p : players) {
    rows.AddNew();
    rows.Fields(PlayerField).SetValue(p.Name);
    rows.Fields(CurrentField).SetValue(p.InWeek ? "On" : "Off");
    rows.Fields(YtdTeamsField).SetValue(p.YtdTeams);
    rows.Fields(YtdPointsField).SetValue(p.YtdPoints);
    rows.Fields(YtdColumnField).SetValue(p.YtdColumn);
    rows.Fields(WeeksPlayedField).SetValue(p.Weeks);
    rows.Fields(WeekTeams()).SetValue(p.WeekTeams);
    rows.Fields(WeekPoints()).SetValue(p.WeekPoints);
    rows.Update();
  }
  rows.Close();
  for (const SeasonPlayer& p : players)
    if (p.InWeek) AddField(ShownTable, p.Name);
}

void PlayersTest::AddField(const std::string& table, const std::string& name) {
  TableDef def = Season().TableDefs()[table];
  // A text field of StoredTextLength that allows zero length and defaults to empty, the rules the
  // rebuilt-table checks in the field tests expect.
  Field field = def.CreateField(name, dbText, StoredTextLength);
  field.SetAllowZeroLength(true);
  field.SetDefaultValue("");
  def.Fields().Append(field);
}

void PlayersTest::MarkShownWeekSaved() {
  // Row 1's Visitor being non-empty is what the tests use as a saved week; one test clears it to
  // make the week unsaved.
  Season().Execute("UPDATE Week2 SET Visitor = 'Saved' WHERE Row = 1;");
}

void PlayersTest::LoadShownWeek() {
  w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek);
  // The dirty flag is cleared after loading, so each test starts from an unchanged week.
  w.SetWeekDirty(0);
}

void PlayersTest::SetColumns(int cols) {
  vb::FlexGrid& g = w.FlexGrid;
  const int was = g.Cols();
  g.SetCols(cols);
  // Only the columns added beyond the old count are formatted. Then the cursor is set without the
  // cell handlers running.
  for (int c = was; c < cols; ++c) FormatGridColumn(w, c);
  MoveQuietly(FirstGameRow, VisitorColumn);
}

void PlayersTest::MoveQuietly(int row, int col) {
  // The scope lives until return, so both moves happen under it.
  const GridSelfMoveScope quiet(w);
  w.FlexGrid.SetRow(row);
  w.FlexGrid.SetCol(col);
}

std::vector<std::string> PlayersTest::Headers() const {
  std::vector<std::string> names;
  for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c) names.push_back(w.FlexGrid.TextMatrix(HeaderRow, c));
  return names;
}

std::vector<std::string> PlayersTest::WeekPlayers() const {
  std::vector<std::string> names;
  for (int i = 0; i < w.CmbPlayers.ListCount(); ++i) names.push_back(w.CmbPlayers.List(i));
  return names;
}

vb::Variant PlayersTest::Totals(const std::string& player, const std::string& field) {
  return Value(std::string(WeekTotalsTable), field, "Player = ?", {player});
}

std::vector<std::string> PlayersTest::Players(const std::string& where) {
  std::vector<std::string> names;
  // A WHERE clause is added only for a non-empty condition. Ordering by Player lets tests compare
  // against sorted lists.
  Recordset rs = Season().OpenRecordset(
      "SELECT Player FROM WeekTotals" + (where.empty() ? "" : " WHERE " + where) + " ORDER BY Player;",
      dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs.Fields(0).Value().ToText());
  return names;
}

}  // namespace vd::test
