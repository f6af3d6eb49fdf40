// The printed grid's pages: how many each layout takes, what each week line says, the title and the bars by
// CompactTitle, and where the columns, rows and game numbers stand.
#include <gtest/gtest.h>

#include "app/window/footer_text.h"
#include "grid/week/week_grid.h"
#include "platform/printer/printer.h"
#include "tests/output/print/support/grid_printout_fixture.h"

namespace vd::test {
namespace {

struct PageCase {
  PrintLayout Layout;
  int Players;
  int Pages;
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << "layout " << c.Layout << ", " << c.Players << " players";
}

class PrintoutPages : public GridPrintoutTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PrintoutPages, EachLayoutPrintsItsPageTotalAndEachPageSaysWhichItIs) {
  const PageCase c = GetParam();
  LayGames(16);
  AddPlayers(c.Players);
  Print(c.Layout);
  ASSERT_EQ(Job().Pages.size(), static_cast<std::size_t>(c.Pages));
  for (int n = 1; n <= c.Pages; ++n) {
    EXPECT_EQ(WeekLine(Page(n)), " Week 1  |  Players: " + std::to_string(c.Players) + "  |  Page " +
                                     std::to_string(n) + " / " + std::to_string(c.Pages));
    EXPECT_NE(FindText(Page(n), std::string(FooterText)), nullptr) << "page " << n << " ends with the footer";
    EXPECT_EQ(Page(n).Orientation, vb::vbPRORLandscape);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrintoutPages,
                         ::testing::Values(PageCase{GamesAndPlayers, 11, 1}, PageCase{GamesAndPlayers, 12, 2},
                                           PageCase{GamesAndPlayers, 100, 8}, PageCase{PlayersOnly, 14, 1},
                                           PageCase{PlayersOnly, 15, 2}, PageCase{PlayersOnly, 25, 2}));

class PrintoutLayout : public GridPrintoutTest {
protected:
  // The names printed in the header row of a page, in the order drawn.
  std::vector<std::string> HeaderNames(const vb::PrintedPage& page) {
    std::vector<std::string> names;
    for (const vb::DrawOp* t : Texts(page))
      if (t->text.starts_with("Player ")) names.push_back(t->text);
    return names;
  }
};

TEST_F(PrintoutLayout, TheLastPagesHoldTheColumnsLeft) {
  LayGames(16);
  AddPlayers(100);
  Print(GamesAndPlayers);
  ASSERT_EQ(Job().Pages.size(), 8u);
  EXPECT_EQ(HeaderNames(Page(8)),
            (std::vector<std::string>{"Player 96", "Player 97", "Player 98", "Player 99", "Player 100"}))
      << "columns 98 to 102 in the eighth page's upper block";
  EXPECT_EQ(BarTops(Page(8)).size(), 2u) << "no lower block";
  EXPECT_EQ(HeaderNames(Page(2)).front(), "Player 12") << "column 14 opens page 2";
  EXPECT_EQ(HeaderNames(Page(2)).size(), 14u);
}

struct TitleCase {
  PrintLayout Layout;
  int Players;
  int Games;
  double TitleSize;
  std::vector<float> Bars;
  float HeaderTop;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
  *os << "layout " << c.Layout << ", " << c.Players << " players, " << c.Games << " games";
}

class PrintoutTitle : public GridPrintoutTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PrintoutTitle, CompactTitleSetsTheTitleSizeTheHeaderAndTheBars) {
  const TitleCase c = GetParam();
  LayGames(c.Games);
  AddPlayers(c.Players);
  SetCell(TieBreakerRow, PlayerColumn(1), "41");
  Print(c.Layout);
  const vb::PrintedPage& first = Page(1);
  const vb::DrawOp* title = FindText(first, "VANDRETH");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.Name, "Varsity");
  EXPECT_TRUE(title->font.Bold && title->font.Italic);
  EXPECT_DOUBLE_EQ(title->font.Size, c.TitleSize);
  EXPECT_EQ(title->color, 64);
  EXPECT_FLOAT_EQ(title->y1, 0);
  const float width = static_cast<float>(Job().Paper.PrintableWidth(vb::vbPRORLandscape));
  EXPECT_NEAR(Centre(*title), width / 2 + 400, 1) << "centred 400 right of the middle";
  EXPECT_EQ(BarTops(first), c.Bars);
  const vb::DrawOp* season = FindText(first, "Pool");
  ASSERT_NE(season, nullptr);
  EXPECT_FLOAT_EQ(season->y1, c.HeaderTop);
  EXPECT_FLOAT_EQ(season->x1, 950);
  // The tie-breaker row lies on its bar: the rows advance 254 twips from 100 under the block's top.
  const vb::DrawOp* guess = FindText(first, "41");
  ASSERT_NE(guess, nullptr);
  EXPECT_TRUE(guess->font.Bold);
  EXPECT_NEAR(guess->y1, c.Bars[1], 10);
  EXPECT_EQ(FindText(first, " 17") != nullptr, c.Games == 17) << "the 17th row prints only with a 17th game";
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, PrintoutTitle,
    ::testing::Values(TitleCase{GamesAndPlayers, 15, 17, 12, {300, 5380, 5900, 10960}, 75},
                      TitleCase{GamesAndPlayers, 15, 16, 28, {640, 5460, 5990, 10800}, 400},
                      TitleCase{PlayersOnly, 7, 17, 28, {640, 5710}, 400},
                      TitleCase{PlayersOnly, 8, 17, 12, {300, 5380, 5900, 10960}, 75},
                      TitleCase{ScreenColumns, 15, 17, 28, {640, 5710}, 400}));

TEST_F(PrintoutLayout, LaterPagesOfASeventeenGameWeekKeepTheCompactTitle) {
  LayGames(17);
  AddPlayers(15);
  Print(GamesAndPlayers);
  ASSERT_EQ(Job().Pages.size(), 2u);
  EXPECT_DOUBLE_EQ(FindText(Page(2), "VANDRETH")->font.Size, 12);
  EXPECT_EQ(BarTops(Page(2)), (std::vector<float>{300, 5380}));
}

TEST_F(PrintoutLayout, CellsStandByTheColumnsEdgesAndTheGameNumbersInFront) {
  LayGames(16);
  AddPlayers(4);
  Print(GamesAndPlayers);
  const vb::PrintedPage& page = Page(1);
  const vb::DrawOp* visitor = FindText(page, "Visitor");
  const vb::DrawOp* player = FindText(page, "Player 1");
  const vb::DrawOp* firstTeam = FindText(page, " Bears");
  ASSERT_TRUE(visitor && player && firstTeam);
  const vb::DrawOp* pick = TextAt(page, 950 + 3 * 2000, firstTeam->y1);
  ASSERT_NE(pick, nullptr);
  EXPECT_TRUE(pick->text.starts_with(" " + PickTeam(w.FlexGrid.TextMatrix(FirstGameRow, PlayerColumn(1)))));
  EXPECT_TRUE(pick->text.ends_with(" 1")) << "game 1's pick carries 1 point";
  EXPECT_NEAR(Centre(*visitor), 1950, 1);
  EXPECT_TRUE(visitor->font.Bold);
  EXPECT_EQ(visitor->font.Name, "Times New Roman");
  EXPECT_DOUBLE_EQ(visitor->font.Size, 9);
  EXPECT_NEAR(Centre(*player), 950 + 3 * 2000 + 1000, 1);
  EXPECT_FLOAT_EQ(visitor->y1, 640);
  EXPECT_FLOAT_EQ(firstTeam->x1, 950);
  EXPECT_FLOAT_EQ(firstTeam->y1, 640 + 3 * 254);
  EXPECT_FALSE(firstTeam->font.Bold);
  const vb::DrawOp* week = FindText(page, " Week 1");
  ASSERT_NE(week, nullptr);
  EXPECT_FLOAT_EQ(week->x1, 1630) << "the saved-marker cell prints the week";
  EXPECT_FLOAT_EQ(week->y1, 640 + 254);
  for (const auto& [game, x] : {std::pair{1, 700.f}, std::pair{9, 700.f}, std::pair{10, 600.f}, std::pair{16, 600.f}}) {
    const vb::DrawOp* number = FindText(page, " " + std::to_string(game));
    ASSERT_NE(number, nullptr) << game;
    EXPECT_FLOAT_EQ(number->x1, x) << game;
    EXPECT_FLOAT_EQ(number->y1, 640 + (game + 2) * 254) << game;
    EXPECT_EQ(number->color, 0);
  }
  const vb::DrawOp* footer = FindText(page, std::string(FooterText));
  ASSERT_NE(footer, nullptr);
  EXPECT_DOUBLE_EQ(footer->font.Size, 6);
  EXPECT_FLOAT_EQ(footer->y1, 640 + 19 * 254 + 204 + 100) << "100 under the last row";
}

TEST_F(PrintoutLayout, TheScreenWithItsGameColumnsHiddenPrintsColumnsThreeToNine) {
  LayGames(16);
  AddPlayers(9);
  w.FlexGrid.SetColWidth(VisitorColumn, 0);
  Print(ScreenColumns);
  const vb::PrintedPage& page = Page(1);
  EXPECT_EQ(FindText(page, "Visitor"), nullptr);
  const std::vector<std::string> expected = {"Player 1", "Player 2", "Player 3", "Player 4",
                                             "Player 5", "Player 6", "Player 7"};
  std::vector<std::string> names;
  for (const vb::DrawOp* t : Texts(page))
    if (t->text.starts_with("Player ")) names.push_back(t->text);
  EXPECT_EQ(names, expected);
  EXPECT_NEAR(Centre(*FindText(page, "Player 1")), 1950, 1);
  EXPECT_FLOAT_EQ(FindText(page, " 1")->x1, 700) << "the game numbers keep the left margin";
  EXPECT_EQ(FindText(page, " Week 1"), nullptr) << "column 0 is not printed";
}

}  // namespace
}  // namespace vd::test
