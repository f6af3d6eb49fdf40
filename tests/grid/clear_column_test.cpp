// Clear Column of a player column, of the Visitor, Home and Winner columns, and the picks menu that offers it.
#include <gtest/gtest.h>

#include <string>

#include "app/window/grid_self_move.h"
#include "grid/editor_commits.h"
#include "grid/picks_menu.h"
#include "grid/winner_marking.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "tests/grid/grid_surroundings_fixture.h"

namespace vd::test {
namespace {

// Gives Amy and Bob columns and a tie-breaker score, then clears columns through the same
// right-press menu the organiser uses.
class ClearColumnTest : public GridSurroundingsTest {
protected:
  void SetUp() override {
    GridSurroundingsTest::SetUp();
    SetUpPlayers({"Amy", "Bob"});
    w.WeekPlayerList().Clear();
    for (const char* name : {"Amy", "Bob"}) w.WeekPlayerList().AddItem(name);
    // Game 4 is Colts at Colts Town: the home team's name holds the visitor's.
    w.FlexGrid.SetTextMatrix(6, HomeColumn, "Colts Town");
    // Gives the tie-breaker game a 21 to 14 score, so clearing a column can be seen to reset it to
    // its placeholder.
    w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, TieBreakerScoreText(21, 14));
  }
  // Clear Column chosen from the menu a right press on the column opens.
  void ClearFromMenu(int col) {
    // The host is told to answer the popup with Clear Column. Verify then checks that the menu was
    // offered.
    host.ExpectPopupMenu("Clear Column");
    ClickCell(FirstGameRow, col, vb::vbRightButton);
    host.Verify();
  }
  void Winner(int row, const std::string& team) {
    w.FlexGrid.SetTextMatrix(row, WinnerColumn, team);
    {
      const GridSelfMoveScope quiet(w);
      w.FlexGrid.SetRow(row);
      w.FlexGrid.SetRowSel(row);
    }
    w.EditCol = Amy;
    MarkCorrectPicks(w);
  }
  void Rate() { RunCommitEdit(w, CommitKind::TieBreakerStandings); }
};

TEST_F(ClearColumnTest, APlayerColumnWithOnlyAGuessLosesItIsReratedAndMarksTheWeekChanged) {
  w.FlexGrid.SetTextMatrix(TieBreakerRow, Amy, "40");
  Rate();
  // With a guess of 40, Amy's stored distance is 5.5. Clearing her column resets it to
  // NoTieBreaker.
  ASSERT_EQ(StoredDistance("Amy"), 5.5);
  ClearFromMenu(Amy);
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "");
  EXPECT_EQ(StoredDistance("Amy"), NoTieBreaker);
  EXPECT_EQ(w.WeekDirty(), 1);
}

TEST_F(ClearColumnTest, APlayerColumnLosesItsPicksInBlackAndItsTotals) {
  SetPlayerColumn(Amy, "Amy", {"Bears:5", "Bills:4", "", "Colts Town:2"});
  Winner(3, "Bears");
  RefreshPlayerTotals(w, TotalsScope::EveryPlayerColumn);
  // Bears wins game row 3, so Amy's pick there is in the correct-pick colour before the clear.
  ASSERT_EQ(ForeColor(3, Amy), CorrectPickColor);
  ClearFromMenu(Amy);
  for (int r = FirstGameRow; r <= LastGameRow; ++r) EXPECT_EQ(Cell(r, Amy), "") << r;
  EXPECT_EQ(ForeColor(3, Amy), DefaultForeColor);
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_EQ(Cell(WeekScoreRow, Amy), std::string(WeekScorePlaceholder));
}

TEST_F(ClearColumnTest, TheVisitorColumnTakesItsTeamsPicksAndWinnersAndLeavesTheGuesses) {
  SetPlayerColumn(Amy, "Amy", {"Bears:5", "Bills:4", "Rams:3", "Colts Town:2"});
  SetPlayerColumn(Bob, "Bob", {"Lions:5", "Jets:4", "", "Colts:2"});
  w.FlexGrid.SetTextMatrix(TieBreakerRow, VisitorColumn, "49ers");
  w.FlexGrid.SetTextMatrix(TieBreakerRow, Amy, "4");
  Winner(3, "Lions");
  Winner(4, "Jets");
  // Clearing the visitor column removes every pick of a visitor team (Amy's Bears and Rams, Bob's
  // Jets and Colts) and the winners of rows 3 and 4. It keeps home picks such as Amy's Colts Town,
  // and Amy's guess stays because the home column still holds teams.
  ClearFromMenu(VisitorColumn);
  for (int r = FirstGameRow; r <= TieBreakerRow; ++r) EXPECT_EQ(Cell(r, VisitorColumn), "") << r;
  EXPECT_EQ(Cell(3, Amy), "");
  EXPECT_EQ(Cell(5, Amy), "");
  EXPECT_NE(Cell(4, Amy), "");
  EXPECT_NE(Cell(6, Amy), "") << "Colts Town is not Colts";
  EXPECT_NE(Cell(3, Bob), "");
  EXPECT_EQ(Cell(4, Bob), "");
  EXPECT_EQ(Cell(6, Bob), "");
  EXPECT_EQ(Cell(3, WinnerColumn), "");
  EXPECT_EQ(Cell(4, WinnerColumn), "");
  EXPECT_EQ(ForeColor(3, Bob), DefaultForeColor);
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "4") << "the home column still holds teams";
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), std::string(TieBreakerPlaceholder));
  EXPECT_TRUE(w.OptSelect(NeutralModeOption).Value());
  // Once the home column is cleared as well, no game has a team, so the guess and the remaining
  // home picks go.
  ClearFromMenu(HomeColumn);
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "") << "no game has a team left";
  EXPECT_EQ(Cell(4, Amy), "");
}

TEST_F(ClearColumnTest, TheHomeColumnKeepsTheHighlightWhileTheVisitorsStay) {
  ASSERT_TRUE(vb::UserClick(w.LblHiLite(4)));
  ClearFromMenu(HomeColumn);
  EXPECT_TRUE(w.RowHighlightOn());
  // Row 4 stays highlighted while its visitor remains.
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(4, Amy), HighlightBackColor);
  ClearFromMenu(VisitorColumn);
  EXPECT_FALSE(w.RowHighlightOn());
}

TEST_F(ClearColumnTest, TheWinnerColumnTakesWinnersAndScoresButKeepsPicksInBlackAndTheMode) {
  SetPlayerColumn(Amy, "Amy", {"Bears:5", "Bills:4"});
  Winner(3, "Bears");
  Winner(4, "Bills");
  // The click-winners mode is turned on first, to show that clearing winners leaves it on.
  w.OptSelect(ClickWinnersOption).SetValue(true);
  ClearFromMenu(WinnerColumn);
  EXPECT_EQ(Cell(3, WinnerColumn), "");
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), std::string(TieBreakerPlaceholder));
  EXPECT_NE(Cell(3, Amy), "");
  EXPECT_EQ(ForeColor(3, Amy), DefaultForeColor);
  EXPECT_EQ(ForeColor(4, Amy), DefaultForeColor);
  EXPECT_TRUE(w.OptSelect(ClickWinnersOption).Value());
  EXPECT_EQ(Cell(3, VisitorColumn), "Bears");
}

TEST_F(ClearColumnTest, BothTeamColumnsOfAWeekNeverSavedLeaveItUnchanged) {
  ASSERT_EQ(w.WeekDirty(), 0);
  ClearFromMenu(VisitorColumn);
  EXPECT_EQ(w.WeekDirty(), 1);
  // Clearing the second team column of a week never saved returns WeekDirty to 0, while Undo stays
  // offered.
  ClearFromMenu(HomeColumn);
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_TRUE(w.UndoItemsShown());
}

TEST_F(ClearColumnTest, PastePicksIsOfferedForMoreThan150CharactersOnTheClipboard) {
  SetPlayerColumn(Amy, "Amy", {"Bears:5"});
  for (int length : {150, 151}) {
    vb::Clipboard.SetText(std::string(static_cast<std::size_t>(length), 'a'));
    host.ExpectPopupMenu("");
    ClickCell(FirstGameRow, Amy, vb::vbRightButton);
    host.Verify();
    // Exactly 150 characters do not offer the item, and 151 do.
    EXPECT_EQ(w.MnuPicks(4).Visible(), length > 150) << length;
    EXPECT_TRUE(w.MnuPicks(PicksClearItem).Visible());
  }
  host.ExpectPopupMenu("");
  ClickCell(FirstGameRow, Bob, vb::vbRightButton);
  host.Verify();
  // Bob's column, with no picks, offers neither Clear Column nor item 5.
  EXPECT_FALSE(w.MnuPicks(PicksClearItem).Visible());
  EXPECT_FALSE(w.MnuPicks(5).Visible());
}

}  // namespace
}  // namespace vd::test
