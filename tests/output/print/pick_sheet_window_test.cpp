// The pick sheet window as the organiser uses it: opened from the Players menu, paged with Previous and Next,
// printed through its print button, and refusing a screen too small; checked on what it has drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/window/column_fit.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid.h"
#include "app/window/options_window.h"
#include "platform/vb_error.h"
#include "tests/output/print/pick_sheet_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

using Strings = std::vector<std::string>;

// Screen rows: the names, the week results, and the top of a game's visitor row (its home row lies 180 below).
constexpr float NamesY = 1050, ResultsY = 830;
// Games stand 390 apart from 1250: game 3's visitor row starts at 1250 + 2·390 = 2030 and its home
// row at 2210.
constexpr float VisitorRowTop(int game) { return 1250 + (game - 1) * 390; }
constexpr float HomeRowTop(int game) { return VisitorRowTop(game) + 180; }

// Both ends are included; from greater than to gives no names.
Strings PlayerNames(int from, int to) {
  Strings names;
  for (int n = from; n <= to; ++n) names.push_back("Player " + std::to_string(n));
  return names;
}

class PickSheetWindow : public PickSheetTest {};

TEST_F(PickSheetWindow, ThirteenPlayersMakeOnePageThatPrintsAtOnce) {
  LayGames(3);
  AddPlayers(13);
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Caption(), "Vandreth Pick Sheet");
  EXPECT_TRUE(sheet->Visible());
  EXPECT_FALSE(w.Enabled()) << "the main window waits while the sheet is open";
  EXPECT_EQ(sheet->PageCount, 1);
  EXPECT_FALSE(sheet->CmdPic(SheetNextButton).Enabled());
  // Thirteen players fill exactly one page.
  EXPECT_EQ(TextsAtY(Drawn(), NamesY), PlayerNames(1, 13));
  EXPECT_NE(HeaderLine(Drawn()).find("  |  Players: 13  |  Page 1 / 1"), std::string::npos) << HeaderLine(Drawn());

  // With one page Print prints at once, with no page choice.
  Click(SheetPrintButton);
  EXPECT_FALSE(sheet->CmdPic(SheetAllPagesButton).Visible()) << "no choice for one page";
  ASSERT_EQ(Printed().size(), 1u);
  EXPECT_EQ(Job().Pages.size(), 1u);
  EXPECT_TRUE(sheet->Enabled());

  // Close unloads the sheet and gives the main window back.
  Click(SheetCloseButton);
  EXPECT_FALSE(sheet->Loaded());
  EXPECT_TRUE(w.Enabled());
}

// Esc and the Close button on the real widgets: the sheet goes and the main window takes over again.
TEST_F(PickSheetWindow, EscAndCloseOnItsRealWidgetsCloseIt) {
  LayGames(3);
  AddPlayers(2);
  // Each way runs against a freshly opened sheet; SCOPED_TRACE names the way in any failure.
  const struct {
    const char* way;
    std::function<void(FrmPicGrid&)> close;
  } ways[] = {
      {"Esc", [](FrmPicGrid& s) { vb::test::PressKey(s, Qt::Key_Escape); }},
      {"a click on Close", [](FrmPicGrid& s) { vb::test::ClickWidget(s.CmdPic(SheetCloseButton)); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    FrmPicGrid* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    // Real key presses and clicks go through the widgets rather than straight to the handlers.
    way.close(*sheet);
    EXPECT_FALSE(sheet->Loaded());
    EXPECT_TRUE(w.Enabled());
  }
}

TEST_F(PickSheetWindow, FourteenPlayersMakeTwoPagesWithThePrintChoice) {
  LayGames(3);
  AddPlayers(14);
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  // Fourteen players need a second page, for player 14 alone.
  EXPECT_EQ(sheet->PageCount, 2);
  EXPECT_EQ(sheet->CmdPic(SheetNextButton).Caption(), "&Next");
  EXPECT_TRUE(sheet->CmdPic(SheetNextButton).Enabled());
  EXPECT_FALSE(sheet->CmdPic(SheetPreviousButton).Enabled());
  EXPECT_NE(HeaderLine(Drawn()).find("  |  Players: 14  |  Page 1 / 2"), std::string::npos) << HeaderLine(Drawn());

  // With two pages the first Print shows the choice and turns into Cancel; a second click takes
  // the choice away again.
  Click(SheetPrintButton);
  EXPECT_TRUE(sheet->CmdPic(SheetAllPagesButton).Visible());
  EXPECT_TRUE(sheet->CmdPic(SheetThisPageButton).Visible());
  EXPECT_EQ(sheet->CmdPic(SheetPrintButton).Caption(), "Ca&ncel");
  EXPECT_TRUE(Printed().empty()) << "the choice comes first";
  Click(SheetPrintButton);
  EXPECT_FALSE(sheet->CmdPic(SheetAllPagesButton).Visible());
  EXPECT_EQ(sheet->CmdPic(SheetPrintButton).Caption(), "&Print");

  // A page turn while the choice is shown hides it.
  Click(SheetPrintButton);
  Click(SheetNextButton);
  EXPECT_FALSE(sheet->CmdPic(SheetAllPagesButton).Visible()) << "a page turn hides the choice";
  EXPECT_EQ(sheet->PageNo, 2);
  // FirstCol is the grid column of the page's first player; page 2 starts at player 14.
  EXPECT_EQ(sheet->FirstCol, 16);
  EXPECT_EQ(TextsAtY(Drawn(), NamesY), Strings{"Player 14"});
  EXPECT_NE(HeaderLine(Drawn()).find("Page 2 / 2"), std::string::npos);
  EXPECT_FALSE(sheet->CmdPic(SheetNextButton).Enabled());
  EXPECT_TRUE(sheet->CmdPic(SheetPreviousButton).Enabled());
  // Next was disabled on the last page, so the focus moved to Previous.
  EXPECT_EQ(sheet->ActiveControl(), &sheet->CmdPic(SheetPreviousButton)) << "the focus leaves the disabled Next";

  Click(SheetPreviousButton);
  EXPECT_EQ(sheet->PageNo, 1);
  EXPECT_EQ(TextsAtY(Drawn(), NamesY), PlayerNames(1, 13));
  EXPECT_FALSE(sheet->CmdPic(SheetPreviousButton).Enabled());
}

TEST_F(PickSheetWindow, AHundredPlayersMakeEightPages) {
  LayGames(2);
  AddPlayers(100);
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  // At 13 players a page, seven pages take 91 players and the last 9 go on page 8.
  EXPECT_EQ(sheet->PageCount, 8);
  for (int turn = 0; turn < 8; ++turn) Click(SheetNextButton);  // the eighth does nothing on the last page
  EXPECT_EQ(sheet->PageNo, 8);
  EXPECT_EQ(sheet->PagesLeft, 1);
  // Player 92, first on page 8, sits in grid column 94, two on from the player's number, as player
  // 14 sits in column 16.
  EXPECT_EQ(sheet->FirstCol, 94);
  EXPECT_EQ(TextsAtY(Drawn(), NamesY), PlayerNames(92, 100));
  EXPECT_NE(HeaderLine(Drawn()).find("  |  Players: 100  |  Page 8 / 8"), std::string::npos);
}

TEST_F(PickSheetWindow, OnlyAWonGameFillsItsWinnersRow) {
  LayGames(3);
  AddPlayers(2);
  const CellFit winner = ColumnFit(w, WinnerColumn);
  SetCell(GameRowOf(1), WinnerColumn, WinnerText("Lions", ScorePart(27, 20), winner));
  SetCell(GameRowOf(2), WinnerColumn, TieWinnerText(ScorePart(17, 17), winner));
  ASSERT_NE(OpenSheet(), nullptr);
  // Lions is the home team of game 1, so the fill starts 20 below HomeRowTop(1), at 1450.
  EXPECT_EQ(WinnerFills(Drawn()), std::vector<float>{HomeRowTop(1) + 20}) << "the home team won; a TIE fills nothing";
}

TEST_F(PickSheetWindow, EachPointValueStandsInTheRowOfTheTeamPicked) {
  LayGames(2);
  AddPlayers(2);
  SetPick(PlayerColumn(1), 1, "Bears", 0);
  SetCell(GameRowOf(2), PlayerColumn(2), "");
  ASSERT_NE(OpenSheet(), nullptr);
  const vb::PrintedPage page = Drawn();
  // Player 2 took the home team of game 1 for 1 point; player 1 the home team of game 2 for 2.
  EXPECT_EQ(TextsAtY(page, VisitorRowTop(1)), (Strings{"Bears", "0"})) << "a 0-point pick shows 0";
  EXPECT_EQ(TextsAtY(page, HomeRowTop(1)), (Strings{"Lions", "1"}));
  EXPECT_EQ(TextsAtY(page, VisitorRowTop(2)), (Strings{"Jets"})) << "no pick shows nothing";
  EXPECT_EQ(TextsAtY(page, HomeRowTop(2)), (Strings{"Bills", "2"}));
}

TEST_F(PickSheetWindow, ATeamWhoseNameBeginsAnotherTakesOnlyItsOwnPicks) {
  // No LayGames here: game 1's teams are set by hand so that one name begins the other.
  SetCell(GameRowOf(1), VisitorColumn, "Jet");
  SetCell(GameRowOf(1), HomeColumn, "Jets");
  AddPlayers(1);
  SetPick(PlayerColumn(1), 1, "Jets", 7);
  ASSERT_NE(OpenSheet(), nullptr);
  EXPECT_EQ(TextsAtY(Drawn(), VisitorRowTop(1)), (Strings{"Jet"}));
  // The pick matches Jets exactly and lands only in its row, though Jet begins Jets.
  EXPECT_EQ(TextsAtY(Drawn(), HomeRowTop(1)), (Strings{"Jets", "7"}));
}

TEST_F(PickSheetWindow, TheHeaderCountsNamedPlayersUnlessTheFirstSevenAreAllNamed) {
  LayGames(1);
  AddPlayers(7);
  // Players 2 and 6 lose their names, leaving five named.
  SetCell(HeaderRow, PlayerColumn(2), "");
  SetCell(HeaderRow, PlayerColumn(6), "");
  ASSERT_NE(OpenSheet(), nullptr);
  EXPECT_NE(HeaderLine(Drawn()).find("Players: 5 "), std::string::npos) << HeaderLine(Drawn());
  // Only player 1's result shows, since player 2 is the first unnamed.
  EXPECT_EQ(TextsAtY(Drawn(), ResultsY), Strings{"0 | 0"}) << "the results stop at the first unnamed player";
  Click(SheetCloseButton);

  // All seven named, three more player columns: every column counts.
  SetCell(HeaderRow, PlayerColumn(2), "Player 2");
  SetCell(HeaderRow, PlayerColumn(6), "Player 6");
  // Widens the grid so player columns 8 to 10 exist; player 9 stays unnamed yet still counts.
  w.FlexGrid.SetCols(PlayerColumn(10) + 1);
  for (int n = 8; n <= 10; ++n) SetCell(HeaderRow, PlayerColumn(n), n == 9 ? "" : "Player " + std::to_string(n));
  ASSERT_NE(OpenSheet(), nullptr);
  EXPECT_NE(HeaderLine(Drawn()).find("Players: 10 "), std::string::npos) << HeaderLine(Drawn());
}

TEST_F(PickSheetWindow, TheWeekResultsShowTeamsAndPoints) {
  LayGames(2);
  AddPlayers(3);
  const int length = static_cast<int>(w.WeekScoreTemplate.size());
  SetCell(WeekScoreRow, PlayerColumn(1), WeekScoreText(2, 17, length));
  SetCell(WeekScoreRow, PlayerColumn(2), WeekScoreText(12, 134, length));
  ASSERT_NE(OpenSheet(), nullptr);
  // Player 3 has no week text and shows 0 | 0.
  EXPECT_EQ(TextsAtY(Drawn(), ResultsY), (Strings{"2 | 17", "12 | 134", "0 | 0"}));
}

TEST_F(PickSheetWindow, WeekResultsReadFromTheScoreCell) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string(WeekScorePlaceholder), "0 | 0"},
      {"", "0 | 0"},
      {"Tms: 3              Pts: 9", "3 | 9"},
      {"Tms: 16            Pts: 120", "16 | 120"},
      {"Tms: 5              Pts: 45", "5 | 45"},
  };
  // Teams and points are read whatever the spacing between them; the placeholder and an empty cell
  // both give 0 | 0.
  for (const auto& [cell, result] : cases) EXPECT_EQ(SheetWeekResult(cell), result) << '"' << cell << '"';
}

TEST_F(PickSheetWindow, AScreenOf640By480IsRefused) {
  LayGames(1);
  AddPlayers(1);
  // Below 800 by 600 the sheet refuses to open.
  host.ScreenPixels = std::pair{640, 480};
  host.ExpectMsgBox("Screen resolution must be 800 x 600 or higher.", vb::vbOK, "Vandreth Player Sheet");
  EXPECT_EQ(OpenSheet(), nullptr);
  EXPECT_TRUE(w.Enabled());
  // The refusal is an information box, and the main window stays enabled.
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbInformation);
}

TEST_F(PickSheetWindow, TheWindowFitsItsHeightToTheSheet) {
  LayGames(17);
  AddPlayers(1);
  host.ScreenPixels = std::pair{1920, 1200};
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  // 17 games: the tie-breaker box at 1250 + 17·360 + 16·30 + 50, the footer 330 under it, 400 more below it.
  EXPECT_GT(sheet->Height(), 1250 + 17 * 360 + 16 * 30 + 380 + 400);
  EXPECT_LT(sheet->Height(), 8625 + 400);
}

TEST_F(PickSheetWindow, ClosingEnablesThePicksFilesWindowToo) {
  LayGames(1);
  AddPlayers(1);
  vb::Form picks("FrmFile");
  picks.Show();
  // Handing the main window this form makes the sheet disable it too; it is cleared at the end
  // because the form is a local.
  w.PicksFilesWindow = &picks;
  FrmPicGrid* sheet = OpenSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(picks.Enabled());
  // Unloading directly, not through a button, still re-enables both windows.
  sheet->Unload();
  EXPECT_TRUE(picks.Enabled());
  EXPECT_TRUE(w.Enabled());
  w.PicksFilesWindow = nullptr;
}

// A sound player that writes the file it was given into a record.
class PickSheetSound : public PickSheetTest {
protected:
  void SetUp() override {
    PickSheetTest::SetUp();
    record = folders.Root() / "played.txt";
    // The script appends the base name of the file it gets to the record, one line for each sound
    // played.
    const auto player =
        folders.Write("player.sh", "#!/bin/sh\necho \"$(basename \"$1\")\" >> '" + record.string() + "'\n");
    std::filesystem::permissions(player, std::filesystem::perms::owner_all);
    // While the variable is set the app runs this script for its sounds; TearDown clears it again.
    setenv("VANDRETH_SOUND_PLAYER", player.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VANDRETH_SOUND_PLAYER");
    PickSheetTest::TearDown();
  }
  bool Played() {
    // Polls up to 100 times, 10 ms apart, because the script may finish after the click returns;
    // the whole record is read each time.
    for (int i = 0; i < 100; ++i) {
      std::ifstream in(record);
      std::stringstream text;
      text << in.rdbuf();
      if (text.str().find("VD2.wav") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::filesystem::path record;
};

TEST_F(PickSheetSound, APageTurnPlaysVd2UpTo9000BytesWhateverTheSoundsOption) {
  LayGames(1);
  AddPlayers(14);
  // The sounds option is off, yet the page turn is still expected to play VD2.wav.
  w.options().Box(OptionBox::Sound).SetValue(0);
  // The 9001 case runs first: the record keeps every line, so once 9000 has played, any later
  // check would find VD2.wav.
  for (const auto& [bytes, played] : {std::pair{9001, false}, std::pair{9000, true}}) {
    SCOPED_TRACE(bytes);
    // Rewrites VD2.wav in the program folder at the size under test.
    folders.Write(std::filesystem::path("program") / "VD2.wav", std::string(bytes, 'R'));
    ASSERT_NE(OpenSheet(), nullptr);
    Click(SheetNextButton);
    EXPECT_EQ(Played(), played);
    // Closing the sheet lets OpenSheet open a fresh one in the next round.
    Click(SheetCloseButton);
  }
}

}  // namespace
}  // namespace vd::test
