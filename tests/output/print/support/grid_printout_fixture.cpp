/*
 * Sets up a shown, wired main window over a one-week season called "Pool", sends every print to a
 * PDF file, and fills week 1 through the grid the way the program leaves it. Tests are expected to
 * call LayGames before AddPlayers, because AddPlayers only gives picks for games that already have
 * a visitor. Texts is the base reader: FindText, FindTexts and TextAt all search its draw-ordered
 * list. Printed, Job and Page read the jobs recorded by the host's print backend.
 */
#include "tests/output/print/support/grid_printout_fixture.h"

#include "app/window/column_fit.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/display_font.h"
#include "app/window/grid_self_move.h"
#include "app/main_window_wiring.h"
#include "grid/cell_geometry.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/services.h"
#include "platform/printer/print_backend.h"
#include "platform/printer/printer.h"
#include "platform/qt/fonts.h"
#include "store/season_schema.h"

namespace vd::test {

namespace {

// Two names per game. Game n takes entries 2n-2 and 2n-1, so game 3 is Jets at Bills.
constexpr const char* Teams[] = {"Bears",   "Lions",   "Jets",     "Bills",    "Rams",     "Saints",   "Colts",
                                 "Texans",  "Eagles",  "Giants",   "Packers",  "Vikings",  "Cowboys",  "Commanders",
                                 "Chiefs",  "Raiders", "Broncos",  "Chargers", "Dolphins", "Patriots", "Ravens",
                                 "Steelers", "Browns", "Bengals",  "Titans",   "Jaguars",  "Falcons",  "Panthers",
                                 "Buccaneers", "Cardinals", "Seahawks", "Niners", "Oilers", "Colonels"};

std::string Visitor(int game) { return Teams[2 * (game - 1)]; }
std::string Home(int game) { return Teams[2 * (game - 1) + 1]; }

}  // namespace

void GridPrintoutTest::SetUp() {
  vb::qt::LoadProgramFont((std::filesystem::path(VANDRETH_CARRIED_DIR) / DisplayFontFile).string(), DisplayFontFamily);
  WireMainWindow(w);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.LoadSettings();
  w.MeasureWeekScoreTemplate();
  MakeSeason("Pool", 1);
  w.SetUpAfterShow();
  // Each test prints into grid.pdf under its own root folder. Tests read the file back through
  // `pdf`.
  pdf = (folders.Root() / "grid.pdf").string();
  vb::SetPdfDestination(pdf);
}

void GridPrintoutTest::LayGames(int games) {
  for (int game = 1; game <= games; ++game) {
    SetCell(GameRowOf(game), VisitorColumn, Visitor(game));
    SetCell(GameRowOf(game), HomeColumn, Home(game));
  }
  // The tie-breaker row repeats the last laid game. With LayGames(4) it holds Colts and Texans.
  SetCell(TieBreakerRow, VisitorColumn, Visitor(games));
  SetCell(TieBreakerRow, HomeColumn, Home(games));
}

void GridPrintoutTest::AddPlayers(int players) {
  vb::FlexGrid& g = w.FlexGrid;
  // Only widens the grid, never narrows it, so a grid that already has enough player columns keeps
  // its column count.
  if (g.Cols() < FirstPlayerColumn + players) g.SetCols(FirstPlayerColumn + players);
  // Each player becomes a text field of week 1's table, with zero-length values allowed, so the
  // season's store knows the column.
  vb::dao::TableDef table = Season().TableDefs()[WeekTableName(1)];
  for (int n = 1; n <= players; ++n) {
    const std::string name = "Player " + std::to_string(n);
    vb::dao::Field field = table.CreateField(name, vb::dao::dbText, StoredTextLength);
    field.SetAllowZeroLength(true);
    table.Fields().Append(field);
    const int col = PlayerColumn(n);
    SetCell(HeaderRow, col, name);
    SetCell(WeekScoreRow, col, std::string(WeekScorePlaceholder));
    SetCell(YtdRow, col, std::string(YtdPlaceholder));
    for (int game = 1; game <= MaxGamesPerWeek; ++game) {
      // Games with an empty visitor cell get no pick, so players added before LayGames have no
      // picks at all.
      if (g.TextMatrix(GameRowOf(game), VisitorColumn).empty()) continue;
      // Picks alternate by player and game. Player 1 takes the visitor in game 1 ((1+1)%2 is 0)
      // and the home team in game 2. The points equal the game number.
      SetPick(col, game, (n + game) % 2 ? Home(game) : Visitor(game), game);
    }
  }
}

void GridPrintoutTest::SetPick(int col, int game, const std::string& team, int points, bool right) {
  // The pick text is fitted to the player's column width through ColumnFit, as the scoring lays it
  // out.
  SetCell(GameRowOf(game), col, PickText(team, std::to_string(points), ColumnFit(w, col)));
  SetCellColor(GameRowOf(game), col, right ? CorrectPickColor : DefaultForeColor);
}

void GridPrintoutTest::SetCell(int row, int col, const std::string& text) { w.FlexGrid.SetTextMatrix(row, col, text); }

// The scoring's own way: the cursor moves under GridSelfMove, so no cell handler acts, and comes back.
void GridPrintoutTest::SetCellColor(int row, int col, vb::Color color) {
  vb::FlexGrid& g = w.FlexGrid;
  // The grid's current cell is kept and restored at the end. The quiet scope lasts until the
  // function returns, so the moves back also run with no cell handler acting.
  const int keptRow = g.Row(), keptCol = g.Col();
  const GridSelfMoveScope quiet(w);
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellForeColor(color);
  g.SetRow(keptRow);
  g.SetCol(keptCol);
}

const vb::PrintJob& GridPrintoutTest::Job() {
  static const vb::PrintJob none;
  // A count other than one fails the test. When nothing was printed, a static empty job is
  // returned instead of indexing an empty list, and Page(n) then throws from Pages.at.
  EXPECT_EQ(Printed().size(), 1u) << "one job printed";
  return Printed().empty() ? none : Printed().front();
}

std::vector<const vb::DrawOp*> GridPrintoutTest::Texts(const vb::PrintedPage& page) {
  std::vector<const vb::DrawOp*> texts;
  for (const vb::DrawOp& op : page.Ops)
    if (op.kind == vb::DrawOp::Kind::Text) texts.push_back(&op);
  return texts;
}

// Returns the first match in draw order. With prefix set, " Week " matches any text that starts
// with it.
const vb::DrawOp* GridPrintoutTest::FindText(const vb::PrintedPage& page, const std::string& text, bool prefix) {
  for (const vb::DrawOp* op : Texts(page))
    if (prefix ? op->text.starts_with(text) : op->text == text) return op;
  return nullptr;
}

std::vector<const vb::DrawOp*> GridPrintoutTest::FindTexts(const vb::PrintedPage& page, const std::string& text) {
  std::vector<const vb::DrawOp*> found;
  for (const vb::DrawOp* op : Texts(page))
    if (op->text == text) found.push_back(op);
  return found;
}

const vb::DrawOp* GridPrintoutTest::TextAt(const vb::PrintedPage& page, float x, float y) {
  for (const vb::DrawOp* op : Texts(page))
    if (op->x1 == x && op->y1 == y) return op;
  return nullptr;
}

std::vector<float> GridPrintoutTest::BarTops(const vb::PrintedPage& page) {
  std::vector<float> tops;
  for (const vb::DrawOp& op : page.Ops)
    if (op.kind == vb::DrawOp::Kind::FilledBox && op.color == HeaderBackColor) tops.push_back(op.y1);
  return tops;
}

std::string GridPrintoutTest::WeekLine(const vb::PrintedPage& page) {
  // The leading blank is part of the match. Returns an empty string when no week line was drawn.
  const vb::DrawOp* line = FindText(page, " Week ", true);
  return line ? line->text : "";
}

void GridPrintoutTest::ExpectLongCommandEnded() {
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.CancelNoticeShown());
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

float GridPrintoutTest::Centre(const vb::DrawOp& text) {
  vb::PrinterObject& printer = vb::Printer();
  // TextWidth measures in the printer's current font, so the text's own font is set first. For
  // example, x1 200 with a width of 1000 gives a centre of 700.
  printer.SetFont(text.font);
  const float centre = text.x1 + printer.TextWidth(text.text) / 2;
  printer.KillDoc();
  return centre;
}

}  // namespace vd::test
