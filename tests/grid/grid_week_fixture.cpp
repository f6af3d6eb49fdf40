/*
 * Brings up the wired main window over a three-week season named Pool, switches it to week 3 and
 * lays out five games plus the tie-breaker row. The other helpers build test data: WeekTotals rows
 * written through the database layer, player columns filled with picks in the column's padding,
 * and full mouse clicks or key presses sent to the grid's face. The remaining helpers only read
 * state, such as which player-menu items show, a stored tie-breaker distance, and the texts the
 * header cells should hold, so assertions can be written against them.
 */
#include "tests/grid/grid_week_fixture.h"

#include "app/window/column_fit.h"
#include "app/main_window_wiring.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/text/strings.h"
#include "store/season_schema.h"

namespace vd::test {

namespace {

struct Game {
  const char* Visitor;
  const char* Home;
};
// Five games in order, one per game row; the last one also fills the tie-breaker row.
constexpr Game Games[] = {{"Bears", "Lions"}, {"Jets", "Bills"}, {"Rams", "Saints"}, {"Colts", "Texans"},
                          {"Eagles", "Giants"}};

}  // namespace

void GridWeekTest::SetUp() {
  WireMainWindow(w);
  SetUpMainWindow();
  MakeSeason("Pool", 3);
  // The flag word is set only around the combo change to week 3 (index 2) and cleared right after;
  // ShownWeek is then read from the combo's text.
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.SetListIndex(2);
  SetFlagWord(w, "");
  w.ShownWeek = w.CmbWeek.Text();
  w.SetUpAfterShow();
  LayGames();
}

void GridWeekTest::LayGames() {
  vb::FlexGrid& g = w.FlexGrid;
  int row = FirstGameRow;
  for (const Game& game : Games) {
    g.SetTextMatrix(row, VisitorColumn, game.Visitor);
    g.SetTextMatrix(row, HomeColumn, game.Home);
    ++row;
  }
  g.SetTextMatrix(TieBreakerRow, VisitorColumn, "Eagles");
  g.SetTextMatrix(TieBreakerRow, HomeColumn, "Giants");
}

void GridWeekTest::StorePlayer(const StoredPlayer& p) {
  // Opens WeekTotals as a table recordset; AddNew and Update append one row per call.
  vb::dao::Recordset rows = Season().OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenTable);
  rows.AddNew();
  rows.Fields(PlayerField).SetValue(p.Name);
  rows.Fields(CurrentField).SetValue(p.Current);
  rows.Fields(YtdTeamsField).SetValue(p.YtdTeams);
  rows.Fields(YtdPointsField).SetValue(p.YtdPoints);
  // The week columns are those of week 3, the week the fixture shows.
  rows.Fields(WeekTeamsColumn(3)).SetValue(p.WeekTeams);
  rows.Fields(WeekPointsColumn(3)).SetValue(p.WeekPoints);
  rows.Update();
}

void GridWeekTest::SetPlayerColumn(int col, const std::string& name, const std::vector<std::string>& picks) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetTextMatrix(HeaderRow, col, name);
  // The fit is taken once, after the name is written, and used for every pick in the column.
  const CellFit fit = ColumnFit(w, col);
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const std::string& p = picks[i];
    const auto colon = p.find(':');
    // "Jets:4" splits at the colon into team "Jets" and points "4"; an empty entry writes an empty
    // cell.
    const std::string text = p.empty() ? "" : PickText(p.substr(0, colon), p.substr(colon + 1), fit);
    // Only as many rows as entries are written, so an empty list leaves the game rows untouched.
    g.SetTextMatrix(FirstGameRow + static_cast<int>(i), col, text);
  }
}

void GridWeekTest::SetUpPlayers(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    SetPlayerColumn(Amy + static_cast<int>(i), names[i], {});
    // Each player gets zero year-to-date values and -1 for week 3, meaning not saved in that week.
    StorePlayer({names[i], 0, 0, -1, -1});
  }
}

void GridWeekTest::ClickCell(int row, int col, int button, int shift) {
  w.FlexGrid.UserMouseDown(row, col, button, shift);
  // Down and up on the same cell with the same button and modifiers make one full click.
  w.FlexGrid.UserMouseUp(row, col, button, shift);
}

void GridWeekTest::LayMoreGames(int games) {
  // Numbering goes on from the game after the tie-breaker game in row 7.
  for (int game = GameNumber(TieBreakerGameRow) + 1; game <= games; ++game) {
    w.FlexGrid.SetTextMatrix(GameRowOf(game), VisitorColumn, "Visitor " + std::to_string(game));
    w.FlexGrid.SetTextMatrix(GameRowOf(game), HomeColumn, "Home " + std::to_string(game));
  }
}

void GridWeekTest::PressGridKey(int keyCode, int character) {
  // Focus first, so the key reaches the grid; KeyDown always carries shift 0.
  w.FlexGrid.SetFocus();
  w.FlexGrid.UserKeyDown(keyCode, 0);
  if (character != 0) w.FlexGrid.UserKeyPress(character);
}

std::vector<bool> GridWeekTest::PlayerMenuShown() const {
  std::vector<bool> shown;
  // Eight entries, items 0 to 7 in index order.
  for (int i = 0; i <= 7; ++i) shown.push_back(w.MnuPlayer(i).Visible());
  return shown;
}

double GridWeekTest::StoredDistance(const std::string& player) {
  return Value(std::string(WeekTotalsTable), TieBreakerColumn(3), "Player = ?", {player}).ToDouble();
}

std::string GridWeekTest::WeekScore(int teams, int points) const {
  // The width passed is the length of the window's week score template.
  return WeekScoreText(teams, points, static_cast<int>(w.WeekScoreTemplate.size()));
}

std::string GridWeekTest::Ytd(int teams, int points) { return YtdText(teams, points, ColumnFit(w, Amy)); }

}  // namespace vd::test
