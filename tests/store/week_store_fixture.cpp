#include "tests/store/week_store_fixture.h"

#include "app/window/column_fit.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"

namespace vd::test {

using namespace vb::dao;

// Counts each refill, reports the current-week kind, and gives the pointer back as the list's own
// fill does.
void TotalsStandIn::FillTotalsList(TotalsListKindValue& Kind) {
  ++Fills;
  Kind = TotalsListKindValue::CurrentWeekTotals;
  vb::Screen.SetMousePointer(vb::vbDefault);
}

void WeekStoreTest::SetUp() {
  FrmVandreth::Subsystems parts;
  parts.Totals = totals;
  w.SetSubsystems(parts);
  MakeSeason("Pool", 2);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.LoadSettings();
  w.MeasureWeekScoreTemplate();
}

void WeekStoreTest::AddWeekField(int week, const std::string& name) {
  TableDef table = Season().TableDefs()[WeekTableName(week)];
  Field field = table.CreateField(name, dbText, StoredTextLength);
  field.SetAllowZeroLength(true);
  field.SetDefaultValue("");
  table.Fields().Append(field);
}

// The WeekTotals row is added only when no row has that player, and the week's counts are set to
// 0, unlike the -1 of an unplayed week. The player takes the first empty header from
// FirstPlayerColumn, and the grid grows by one column when none is free.
void WeekStoreTest::AddPlayer(const std::string& name, int week) {
  if (Value("WeekTotals", "Player", "Player = ?", {name}).IsNull()) AddPlayerRow(name);
  Season().Execute("UPDATE WeekTotals SET " + QuoteName(WeekTeamsColumn(week)) + " = 0, " +
                       QuoteName(WeekPointsColumn(week)) + " = 0 WHERE Player = ?;",
                   {name});
  AddWeekField(week, name);
  vb::FlexGrid& g = w.FlexGrid;
  int c = FirstPlayerColumn;
  while (c < g.Cols() && !g.TextMatrix(HeaderRow, c).empty()) ++c;
  if (c == g.Cols()) g.SetCols(c + 1);
  g.SetTextMatrix(HeaderRow, c, name);
  g.SetTextMatrix(WeekScoreRow, c, std::string(WeekScorePlaceholder));
  g.SetTextMatrix(YtdRow, c, std::string(YtdPlaceholder));
}

// Records a failure but returns a valid column, so the test can go on.
int WeekStoreTest::ColumnOf(const std::string& name) const {
  for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
    if (w.FlexGrid.TextMatrix(HeaderRow, c) == name) return c;
  ADD_FAILURE() << "no column for " << name;
  return FirstPlayerColumn;
}

CellFit WeekStoreTest::Fit(int c) { return ColumnFit(w, c); }

void WeekStoreTest::SetGame(int game, const std::string& visitor, const std::string& home) {
  w.FlexGrid.SetTextMatrix(GameRowOf(game), VisitorColumn, visitor);
  w.FlexGrid.SetTextMatrix(GameRowOf(game), HomeColumn, home);
}

void WeekStoreTest::SetWinner(int game, const std::string& team, int winnerScore, int loserScore) {
  w.FlexGrid.SetTextMatrix(GameRowOf(game), WinnerColumn,
                           WinnerText(team, ScorePart(winnerScore, loserScore), Fit(WinnerColumn)));
}

// The cell is made current first because SetCellForeColor colours the current cell. A pick
// matching the winner cell gets CorrectPickColor, and any other pick gets the default.
void WeekStoreTest::SetPick(const std::string& player, int game, const std::string& team, int points) {
  const int c = ColumnOf(player);
  const int r = GameRowOf(game);
  vb::FlexGrid& g = w.FlexGrid;
  g.SetTextMatrix(r, c, PickText(team, std::to_string(points), Fit(c), PickPadding::WeekLoad));
  g.SetRow(r);
  g.SetCol(c);
  g.SetCellForeColor(CorrectPick(g.TextMatrix(r, c), g.TextMatrix(r, WinnerColumn)) ? CorrectPickColor
                                                                                    : DefaultForeColor);
}

void WeekStoreTest::SetGuess(const std::string& player, int guess) {
  w.FlexGrid.SetTextMatrix(TieBreakerRow, ColumnOf(player), std::to_string(guess));
}

// Headerless columns are skipped, and the week score text is as long as the window's week score
// template.
void WeekStoreTest::ScorePlayers() {
  vb::FlexGrid& g = w.FlexGrid;
  const CellText cell = [&g](int r, int c) { return g.TextMatrix(r, c); };
  const int length = static_cast<int>(w.WeekScoreTemplate.size());
  for (int c = FirstPlayerColumn; c < g.Cols(); ++c) {
    if (g.TextMatrix(HeaderRow, c).empty()) continue;
    const int teams = WeekTeams(cell, c);
    const int points = WeekPoints(cell, c);
    g.SetTextMatrix(WeekScoreRow, c, WeekScoreText(teams, points, length));
    g.SetTextMatrix(YtdRow, c, YtdText(teams, points, Fit(c)));
  }
}

// Game 3 gets a bare winner and game 4 none. A guess of -1 leaves Cid's tie-breaker cell empty.
void WeekStoreTest::FillWeek() {
  for (const char* name : {"Ann", "Bob", "Cid"}) AddPlayer(name);
  SetGame(1, "Bears", "Lions");
  SetGame(2, "Packers", "Vikings");
  SetGame(3, "Giants", "Eagles");
  SetGame(4, "Cowboys", "Commanders");
  SetWinner(1, "Bears", 21, 14);
  SetWinner(2, "Vikings", 30, 3);
  w.FlexGrid.SetTextMatrix(GameRowOf(3), WinnerColumn, "Eagles");
  w.FlexGrid.SetTextMatrix(TieBreakerRow, VisitorColumn, "Cowboys");
  w.FlexGrid.SetTextMatrix(TieBreakerRow, HomeColumn, "Commanders");
  w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, TieBreakerScoreText(24, 17));
  const struct {
    const char* player;
    const char* teams[4];
    int points[4];
    int guess;
  } picks[] = {{"Ann", {"Bears", "Vikings", "Giants", "Cowboys"}, {4, 3, 2, 1}, 35},
               {"Bob", {"Lions", "Vikings", "Eagles", "Commanders"}, {1, 2, 4, 3}, 44},
               {"Cid", {"Lions", "Packers", "Giants", "Cowboys"}, {2, 1, 4, 3}, -1}};
  for (const auto& p : picks) {
    for (int game = 1; game <= 4; ++game) SetPick(p.player, game, p.teams[game - 1], p.points[game - 1]);
    if (p.guess >= 0) SetGuess(p.player, p.guess);
  }
  ScorePlayers();
  w.SetWeekDirty(1);
}

// Colours are reset only in player game cells, and headers are cleared only in player columns.
void WeekStoreTest::ClearGrid() {
  vb::FlexGrid& g = w.FlexGrid;
  for (int c = 0; c < g.Cols(); ++c) {
    for (int r = WeekScoreRow; r < GridRows; ++r) {
      g.SetTextMatrix(r, c, "");
      if (c >= FirstPlayerColumn && IsGameRow(r)) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetCellForeColor(vb::NoColor);
      }
    }
    if (c >= FirstPlayerColumn) g.SetTextMatrix(HeaderRow, c, "");
  }
}

std::vector<std::vector<std::string>> WeekStoreTest::GridTexts() const {
  std::vector<std::vector<std::string>> texts;
  for (int r = 0; r < GridRows; ++r) {
    texts.emplace_back();
    for (int c = 0; c < w.FlexGrid.Cols(); ++c) texts.back().push_back(w.FlexGrid.TextMatrix(r, c));
  }
  return texts;
}

// Empty cells count as colour 0, so a colour left on an emptied cell is ignored.
std::vector<std::vector<vb::Color>> WeekStoreTest::PickColors() const {
  std::vector<std::vector<vb::Color>> colors;
  for (int r = FirstGameRow; r <= LastGameRow; ++r) {
    colors.emplace_back();
    for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
      colors.back().push_back(w.FlexGrid.TextMatrix(r, c).empty() ? 0 : w.FlexGrid.CellForeColorAt(r, c));
  }
  return colors;
}

// Nulls show as <null>, and every value ends with a bar, so an empty text and a missing field
// differ.
std::vector<std::string> WeekStoreTest::Dump(const std::string& table) {
  std::vector<std::string> values;
  Recordset rs = Season().OpenRecordset(table, dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    std::string row;
    for (int f = 0; f < rs.Fields().Count(); ++f) {
      const vb::Variant v = rs.Fields(f).Value();
      row += (v.IsNull() ? "<null>" : v.ToText()) + "|";
    }
    values.push_back(row);
  }
  return values;
}

// Records are counted from 0 in the dynaset's order.
vb::Variant WeekStoreTest::Cell(const std::string& table, int record, const std::string& field) {
  Recordset rs = Season().OpenRecordset(table, dbOpenDynaset);
  for (int i = 0; i < record; ++i) rs.MoveNext();
  return rs.Fields(field).Value();
}

vb::Variant WeekStoreTest::Totals(const std::string& player, const std::string& field) {
  return Value("WeekTotals", field, "Player = ?", {player});
}

}  // namespace vd::test
