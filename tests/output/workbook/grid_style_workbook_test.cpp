// The grid-style workbook as LibreOffice reads it back: the head rows with the markers, the date and the player
// count, each player's stored totals, the games with the right picks in dark red, the hidden winner column and
// year-to-date row, the tie breaker, the footer, the fonts and borders, and the protection with the macro.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/footer_text.h"
#include "app/window/options_window.h"
#include "grid/week/week_grid.h"
#include "output/workbook/sheet_markers.h"
#include "platform/forms/constants.h"
#include "tests/output/workbook/workbook_fixture.h"

namespace vd::test {
namespace {

constexpr const char* DarkRed = "C00000";
constexpr const char* Navy = "000080";
constexpr const char* Black = "000000";

class GridStyleWorkbook : public WorkbookTest {
protected:
  void SetUp() override {
    WorkbookTest::SetUp();
    LayGames(16);
  }
  // Twelve players, game 1 won by the visitor, a tie-breaker result and guesses; players 1 and 2 share the best
  // distance, player 4 has that distance without a guess.
  void LayWeek() {
    AddStoredPlayers(12);
    w.SetPlayerCountLabel("Week 1  |  Players: 12");
    Decide(1, "Bears");
    SetCell(TieBreakerRow, WinnerColumn, "Total (45)");
    for (int n = 1; n <= 3; ++n) SetCell(TieBreakerRow, PlayerColumn(n), std::to_string(40 + n));
    SetStored("Player 2", "1", 1);
    SetStored("Player 4", "1", 1);
  }
};

TEST_F(GridStyleWorkbook, WithTheMacroHoldsTheWeekAsTheGridShowsIt) {
  LayWeek();
  Create(GridStyleItem, vb::vbYes);
  ASSERT_TRUE(std::filesystem::exists(Workbook(".xlsm")));
  EXPECT_FALSE(std::filesystem::exists(Workbook(".xlsx")));
  const ReadSheet s = ConvertAndReadWorkbook(Workbook(".xlsm"), work);
  EXPECT_EQ(s.Title, "Week1");
  // Head rows.
  EXPECT_EQ(s.Value("A1"), "Visitor");
  EXPECT_EQ(s.Value("B1"), "Home");
  EXPECT_EQ(s.Value("C1"), "Week 1");
  EXPECT_EQ(s.Value("D1"), "Player 1");
  EXPECT_EQ(s.Value("O1"), "Player 12");
  EXPECT_EQ(s.Value("A2"), std::string(MakerMarker));
  EXPECT_EQ(s.Cell("A2").Comment, std::string(FooterText));
  EXPECT_EQ(s.Value("A3"), std::string(ProductMarker));
  EXPECT_EQ(s.Cell("A3").Comment, std::string(FooterText));
  EXPECT_EQ(s.Value("B2"), "10/05/26");
  EXPECT_EQ(s.Value("C2"), "Players: 12");
  EXPECT_EQ(s.Value("C3"), "Instructions");
  EXPECT_NE(s.Cell("C3").Comment.find("Click on a team in the Visitor or Home columns"), std::string::npos);
  EXPECT_EQ(s.Value("D2"), "Tms: 1      Pts: 10");
  EXPECT_EQ(s.Value("D3"), "3 --- YTD --- 30");
  EXPECT_EQ(s.Value("O2"), "Tms: 12      Pts: 120");
  EXPECT_EQ(s.Cell("D2").Color, Navy);
  EXPECT_EQ(s.Cell("D3").Alignment, "center");
  EXPECT_EQ(s.Cell("A3").BottomStyle, "dashDot");
  EXPECT_EQ(s.Cell("O3").BottomColor, "000040");
  EXPECT_EQ(s.Cell("A1").Font, "Arial");
  EXPECT_EQ(s.Cell("A1").Bold, "1");
  EXPECT_EQ(s.Cell("A5").Font, "Arial Narrow");
  EXPECT_EQ(s.Cell("A5").Size, "8.0");
  // Games: a blank before every team and pick, right picks and the winning team in dark red.
  EXPECT_EQ(s.Value("A4"), " Bears");
  EXPECT_EQ(s.Cell("A4").Color, DarkRed);
  EXPECT_EQ(s.Cell("B4").Color, Black);
  EXPECT_TRUE(s.Value("C4").starts_with("Bears ")) << s.Value("C4");
  EXPECT_TRUE(s.Value("C4").ends_with("21 - 14"));
  EXPECT_EQ(s.Cell("C4").NumberFormat, ";;;");
  EXPECT_EQ(s.Cell("D4").Color, DarkRed) << "player 1 picked the winner";
  EXPECT_TRUE(s.Value("D4").starts_with(" Bears"));
  EXPECT_EQ(s.Cell("E4").Color, Black) << "player 2 picked the home team";
  EXPECT_EQ(s.Value("A19"), " Seahawks");
  EXPECT_EQ(s.Value("A20"), " ") << "an empty game row holds one blank";
  EXPECT_EQ(s.Cell("A20").BottomStyle, "dashDot");
  // Tie breaker: the result, the shared best distance in dark red, no colour without a guess.
  EXPECT_EQ(s.Value("C21"), "Total (45)");
  EXPECT_EQ(s.Value("D21"), "41");
  EXPECT_EQ(s.Cell("D21").Color, DarkRed);
  EXPECT_EQ(s.Cell("E21").Color, DarkRed);
  EXPECT_EQ(s.Cell("F21").Color, Black);
  EXPECT_EQ(s.Cell("G21").Color, Black);
  EXPECT_EQ(s.Cell("D21").Alignment, "center");
  // The hidden base row of the macro, and the footer at 15 grid columns.
  EXPECT_TRUE(s.HiddenRows.count(22));
  EXPECT_EQ(s.Value("D22"), "2      20");
  EXPECT_EQ(s.Cell("D22").NumberFormat, ";;;");
  EXPECT_EQ(s.Value("B23"), std::string(FooterText));
  EXPECT_EQ(s.Value("G23"), std::string(FooterText));
  EXPECT_EQ(s.Value("L23"), std::string(FooterText));
  EXPECT_EQ(s.Value("Q23"), "");
  EXPECT_EQ(s.Cell("B23").Bold, "1");
  EXPECT_TRUE(s.Protected);
  EXPECT_GT(s.Widths.at("A"), 0);
}

TEST_F(GridStyleWorkbook, DeclinedTheMacroLeavesThePlainSheetUnprotected) {
  AddStoredPlayers(6);
  Create(GridStyleItem, vb::vbNo);
  EXPECT_FALSE(std::filesystem::exists(Workbook(".xlsm")));
  const ReadSheet s = ConvertAndReadWorkbook(Workbook(".xlsx"), work);
  EXPECT_EQ(s.Value("C3"), "");
  EXPECT_EQ(s.Value("D22"), "");
  EXPECT_EQ(s.Value("C21"), "Tie Breaker");
  EXPECT_FALSE(s.Protected);
  EXPECT_EQ(s.Value("B23"), std::string(FooterText));
  EXPECT_EQ(s.Value("G23"), "") << "10 grid columns and none in column 9";
  EXPECT_EQ(w.options().Box(OptionBox::Macro).Value(), 0) << "Macro stays as the answer left it";
}

TEST_F(GridStyleWorkbook, OurFileCarriesThePasswordHashOpenpyxlMakesAndHidesTheHeadings) {
  AddStoredPlayers(17);
  Create(GridStyleItem, vb::vbYes);
  const ReadSheet s = ReadWorkbook(Workbook(".xlsm"));
  EXPECT_FALSE(s.Headings);
  EXPECT_EQ(s.CodeName, "Sheet1");
  const std::string script = "/usr/bin/python3 -c \"import sys; from openpyxl.worksheet.protection import hash_password;"
                             " print(hash_password(sys.argv[1]))\" '" + ProtectionPassword() + "'";
  FILE* pipe = ::popen(script.c_str(), "r");
  char hash[64] = {};
  ASSERT_NE(std::fgets(hash, sizeof hash, pipe), nullptr);
  ::pclose(pipe);
  EXPECT_EQ(s.PasswordHash + "\n", std::string(hash));
  // 20 grid columns: the footer also in Q.
  for (const char* ref : {"B23", "G23", "L23", "Q23"}) EXPECT_EQ(s.Value(ref), std::string(FooterText)) << ref;
  EXPECT_EQ(s.Value("V23"), "");
}

}  // namespace
}  // namespace vd::test
