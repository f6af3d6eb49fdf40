// The Print commands as the user gives them: File > Print and the toolbar's pop-up, the progress strip while the
// printout runs, Esc before a block, a week without players, and the failures with and without their message.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/footer_text.h"
#include "app/window/long_operation.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/printer/print_backend.h"
#include "tests/output/print/support/grid_printout_fixture.h"

namespace vd::test {
namespace {

const char* const PrinterErrorText =
    "Printer Error!\n\nTry printing again.\nIf problem persists restart Vandreth.";

class PrintCommand : public GridPrintoutTest {
protected:
  void SetUp() override {
    GridPrintoutTest::SetUp();
    LayGames(16);
  }
  // The main window as a printout leaves it, whatever its end.
  void ExpectRestored() {
    ExpectLongCommandEnded();
    EXPECT_TRUE(w.FlexGrid.Redraw());
    EXPECT_EQ(w.FlexGrid.FocusRect(), vb::flex::FocusRect::Heavy);
  }
  void ExpectNothingPrinted() {
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ExpectRestored();
  }
};

TEST_F(PrintCommand, FilePrintPrintsTheChosenLayout) {
  AddPlayers(3);
  ASSERT_TRUE(vb::UserChoose(w.MnuPrint(PlayersOnly)));
  EXPECT_EQ(FindText(Page(1), "Visitor"), nullptr);
  ASSERT_NE(FindText(Page(1), "Player 1"), nullptr);
  EXPECT_NEAR(Centre(*FindText(Page(1), "Player 1")), 1950, 1) << "the players fill the block from its left";
  EXPECT_TRUE(std::filesystem::exists(pdf));
  ExpectRestored();
}

TEST_F(PrintCommand, TheToolbarsPrintButtonPopsUpTheLayouts) {
  AddPlayers(3);
  host.ExpectPopupMenu("Games / Players");
  ASSERT_TRUE(vb::UserClick(w.CmdTool(3)));
  ASSERT_NE(FindText(Page(1), "Visitor"), nullptr);
  ExpectRestored();
}

TEST_F(PrintCommand, TheStripShowsThePrintoutWhileTheGridsCursorStaysPut) {
  AddPlayers(20);
  int cellEvents = 0;
  w.FlexGrid.EnterCell = [&] { ++cellEvents; };
  w.FlexGrid.LeaveCell = [&] { ++cellEvents; };
  const int row = w.FlexGrid.Row(), col = w.FlexGrid.Col();
  std::vector<std::string> strip;
  bool enabled = true, notice = false, redraw = true;
  host.Clock().AtPause(host.Clock().Pauses() + 2, [&] {
    strip = w.PicBar.PrintedLines();
    enabled = w.Enabled();
    notice = w.CancelNoticeShown();
    redraw = w.FlexGrid.Redraw();
  });
  Print(GamesAndPlayers);
  EXPECT_EQ(strip, std::vector<std::string>{"Printing Week 1"});
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(notice);
  EXPECT_FALSE(redraw);
  EXPECT_EQ(cellEvents, 0) << "colours are read without moving the cursor";
  EXPECT_EQ(w.FlexGrid.Row(), row);
  EXPECT_EQ(w.FlexGrid.Col(), col);
  EXPECT_EQ(Job().Pages.size(), 2u);
  ExpectRestored();
}

TEST_F(PrintCommand, PlayersOnlyWithoutPlayersDoesNothing) {
  const int pauses = host.Clock().Pauses();
  Print(PlayersOnly);
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(host.Clock().Pauses(), pauses) << "not even the strip was shown";
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintCommand, GamesAndPlayersWithoutPlayersPrintsTheGamesAndFourEmptyColumns) {
  Print(GamesAndPlayers);
  ASSERT_EQ(Job().Pages.size(), 1u);
  EXPECT_EQ(WeekLine(Page(1)), " Week 1  |  Players: 0  |  Page 1 / 1");
  EXPECT_NE(FindText(Page(1), "Visitor"), nullptr);
}

TEST_F(PrintCommand, EscAtTheFirstPausePrintsNothing) {
  AddPlayers(20);
  host.Clock().KeyAtPause(host.Clock().Pauses() + 1, w, vb::vbKeyEscape);
  Print(GamesAndPlayers);
  ExpectNothingPrinted();
}

TEST_F(PrintCommand, EscBeforeALaterBlockPrintsThePagesSoFarTheLastWithoutItsFooter) {
  AddPlayers(30);
  // The start pauses first; the whole grid's second and third blocks pause before them.
  host.Clock().KeyAtPause(host.Clock().Pauses() + 3, w, vb::vbKeyEscape);
  Print(GamesAndPlayers);
  ASSERT_EQ(Job().Pages.size(), 2u);
  EXPECT_NE(FindText(Page(1), std::string(FooterText)), nullptr);
  EXPECT_EQ(WeekLine(Page(2)), " Week 1  |  Players: 30  |  Page 2 / 3");
  EXPECT_EQ(FindText(Page(2), std::string(FooterText)), nullptr);
  EXPECT_EQ(FindText(Page(2), "Player 12"), nullptr) << "the stopped block printed no column";
  ExpectRestored();
}

TEST_F(PrintCommand, EachBlockPausesButTheWholeGridsFirstAndTheScreensOnes) {
  AddPlayers(20);
  // 20 players: the whole grid prints 4 blocks, the players alone 3, the screen 1.
  const std::pair<PrintLayout, int> blockPauses[] = {{GamesAndPlayers, 3}, {PlayersOnly, 3}, {ScreenColumns, 0}};
  for (const auto& [layout, pauses] : blockPauses) {
    SCOPED_TRACE(layout);
    const int before = host.Clock().Pauses();
    Print(layout);
    EXPECT_EQ(host.Clock().Pauses() - before, 1 + pauses + 1) << "the start's pause, the blocks', the strip's end";
  }
  EXPECT_EQ(Printed().size(), 3u);
}

TEST_F(PrintCommand, CancellingThePrintDialogEndsSilently) {
  AddPlayers(3);
  vb::SetPdfDestination("");
  host.ExpectFileDialog("Print", std::nullopt);
  Print(GamesAndPlayers);
  EXPECT_TRUE(Printed().empty());
  ExpectRestored();
}

TEST_F(PrintCommand, APrinterThatCannotBeReachedShowsTheMessageAndCancelsTheJob) {
  AddPlayers(3);
  vb::SetPdfDestination((folders.Root() / "no folder" / "grid.pdf").string());
  host.ExpectMsgBox(PrinterErrorText, vb::vbOK, "Microsoft Windows");
  Print(GamesAndPlayers);
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbExclamation);
  EXPECT_TRUE(Printed().empty());
  EXPECT_FALSE(std::filesystem::exists(folders.Root() / "no folder"));
  ExpectRestored();
}

TEST_F(PrintCommand, AMissingWeekTableShowsTheMessageAndPrintsNothing) {
  AddPlayers(3);
  Season().Execute("DROP TABLE Week1;");
  host.ExpectMsgBox(PrinterErrorText, vb::vbOK, "Microsoft Windows");
  Print(GamesAndPlayers);
  ExpectNothingPrinted();
}

TEST_F(PrintCommand, AnIndexBeyondTheLayoutsDoesNothing) {
  AddPlayers(3);
  Print(static_cast<PrintLayout>(3));
  EXPECT_TRUE(Printed().empty());
}

}  // namespace
}  // namespace vd::test
