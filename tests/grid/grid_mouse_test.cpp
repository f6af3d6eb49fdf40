// The grid's mouse dispatch: which editor or menu a press opens, by button, modifier keys, cell and mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/forms/constants.h"
#include "store/schedule_card.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

// Same grid week and Amy's picks as the key tests, here driven by mouse presses.
class GridMouseTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    SetPlayerColumn(Amy, "Amy", {"Bears:5", "Jets:4", "", "Colts:2", ""});
  }

  // The pick editor's free point values, read in list order from LstNum.
  std::vector<std::string> FreeValues() const {
    std::vector<std::string> values;
    for (int i = 0; i < w.LstNum.ListCount(); ++i) values.push_back(w.LstNum.List(i));
    return values;
  }

  bool AnyEditorShown() const {
    return w.LstPic.Visible() || w.TxtPts.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() ||
           w.TxtBreaker.Visible() || w.TxtName.Visible();
  }
};

// Row 4 is Jets at Bills: visitor first, home second. With five games the values run 1 to 5; Amy's
// other picks hold 5 and 2, so 1, 3 and 4 stay free, her own 4 included.
TEST_F(GridMouseTest, APickCellOpensThePickEditorWithThePickAndTheFreeValues) {
  ClickCell(4, Amy);
  ASSERT_TRUE(w.LstPic.Visible());
  EXPECT_TRUE(w.TxtPts.Visible());
  EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
  EXPECT_EQ(w.LstPic.List(0), "Jets");
  EXPECT_EQ(w.LstPic.List(1), "Bills");
  EXPECT_EQ(w.LstPic.ListIndex(), 0);
  EXPECT_EQ(w.TxtPts.Text(), "4");
  EXPECT_EQ(FreeValues(), (std::vector<std::string>{"1", "3", "4"})) << "its own value stays free";
  EXPECT_EQ(w.LstPic.Left(), w.FlexGrid.Left() + w.FlexGrid.ColPos(Amy));
  EXPECT_EQ(w.LstPic.Top(), w.FlexGrid.Top() + w.FlexGrid.RowPos(4));
  EXPECT_EQ(w.EditRow, 4);
  EXPECT_EQ(w.EditCol, Amy);
}

// Row 5's winner is the visitor Rams, so index 0 is proposed with the lowest free value, 1; row 7
// has no winner and proposes the home team.
TEST_F(GridMouseTest, AnEmptyPickProposesTheWinnerAndTheLowestFreeValue) {
  w.FlexGrid.SetTextMatrix(5, WinnerColumn, "Rams");
  ClickCell(5, Amy);
  EXPECT_EQ(w.LstPic.ListIndex(), 0);
  EXPECT_EQ(w.TxtPts.Text(), "1");
  ClickCell(7, Amy);
  EXPECT_EQ(w.LstPic.ListIndex(), 1) << "without a winner, the home team";
}

TEST_F(GridMouseTest, AnEmptyGameSlotDoesNotShiftThePointValues) {
  w.FlexGrid.SetTextMatrix(5, VisitorColumn, "");
  w.FlexGrid.SetTextMatrix(5, HomeColumn, "");
  ClickCell(7, Amy);
  EXPECT_EQ(FreeValues(), (std::vector<std::string>{"1", "3"})) << "four games: values 1 to 4 less 5, 4 and 2";
}

TEST_F(GridMouseTest, APickNamingNeitherTeamGoesAndOpensNothing) {
  // Row 3 becomes Vikings at Packers, so Amy's Bears names neither team and is emptied on the
  // press.
  w.FlexGrid.SetTextMatrix(3, HomeColumn, "Packers");
  w.FlexGrid.SetTextMatrix(3, VisitorColumn, "Vikings");
  ClickCell(3, Amy);
  EXPECT_EQ(Cell(3, Amy), "");
  EXPECT_FALSE(AnyEditorShown());
}

TEST_F(GridMouseTest, AModifierKeyOpensNothingOnGameCells) {
  for (int col : {VisitorColumn, WinnerColumn, Amy}) {
    SCOPED_TRACE(col);
    // The Shift, Ctrl and Alt masks, 1, 2 and 4 in VB's constants; with each, a press opens
    // nothing.
    for (int shift : {vb::vbShiftMask, 2, 4}) {
      ClickCell(4, col, vb::vbLeftButton, shift);
      EXPECT_FALSE(AnyEditorShown());
    }
  }
  ClickCell(HeaderRow, Amy, vb::vbLeftButton, 2);  // no player menu either: the host fails on an unexpected one
}

TEST_F(GridMouseTest, TheTieBreakerRowOpensTheGuessBoxAndNothingOnItsTeams) {
  ClickCell(TieBreakerRow, VisitorColumn);
  ClickCell(TieBreakerRow, HomeColumn);
  EXPECT_FALSE(AnyEditorShown());
  ClickCell(TieBreakerRow, Amy);
  ASSERT_TRUE(w.TxtBreaker.Visible());
  // An empty guess cell opens the guess box with "0".
  EXPECT_EQ(w.TxtBreaker.Text(), "0");
  EXPECT_EQ(w.TxtBreaker.Left(), w.FlexGrid.Left() + w.FlexGrid.ColPos(Amy));
  EXPECT_EQ(w.ActiveControl(), &w.TxtBreaker);
}

TEST_F(GridMouseTest, AWinnerCellOfAGameWithoutTeamsOpensNothing) {
  // LayGames fills only rows 3 to 7 and the tie-breaker row, so row 10 has no teams.
  ClickCell(10, WinnerColumn);
  ClickCell(10, Amy);
  EXPECT_FALSE(AnyEditorShown());
}

TEST_F(GridMouseTest, ARightPressOpensThePlayersPicksMenuAndKeepsTheRow) {
  ClickCell(4, VisitorColumn);
  host.ExpectPopupMenu("");
  w.FlexGrid.UserMouseDown(9, Amy, vb::vbRightButton, 0);
  EXPECT_EQ(w.MnuPicks(0).Caption(), "Amy");
  // The right press was on row 9, yet the row stays at 4 from the earlier click while the column
  // moves to Amy.
  EXPECT_EQ(w.FlexGrid.Row(), 4);
  EXPECT_EQ(w.FlexGrid.Col(), Amy);
  EXPECT_EQ(w.EditCol, Amy);
}

TEST_F(GridMouseTest, ARightPressOnAFreeColumnDoesNothing) {
  w.FlexGrid.UserMouseDown(4, 6, vb::vbRightButton, 0);  // an unexpected menu would fail the test
  // With no expected menu, any popup would fail; the column stays where SetUp left it.
  EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn);
}

TEST_F(GridMouseTest, ClearColumnIsOfferedOnlyForAColumnWithSomethingToClear) {
  // The winner column holds only its placeholder, so no menu is expected; the visitor column with
  // teams gets one, and so does the home column's header on a left click.
  w.FlexGrid.UserMouseDown(4, WinnerColumn, vb::vbRightButton, 0);  // only the placeholder: nothing offered
  host.ExpectPopupMenu("");
  w.FlexGrid.UserMouseDown(4, VisitorColumn, vb::vbRightButton, 0);
  host.Verify();
  host.ExpectPopupMenu("");
  ClickCell(HeaderRow, HomeColumn);
}

TEST_F(GridMouseTest, ThePlayersWeekCellOpensHisPicksMenuWhenTheWeekHasGames) {
  host.ExpectPopupMenu("");
  ClickCell(WeekScoreRow, Amy);
  host.Verify();
  EXPECT_EQ(w.EditRow, WeekScoreRow);
  EXPECT_EQ(w.EditCol, Amy);
}

TEST_F(GridMouseTest, WithoutGamesThePlayersWeekCellOffersClearColumn) {
  for (int r = FirstGameRow; r <= TieBreakerRow; ++r)
    for (int c : {VisitorColumn, HomeColumn}) w.FlexGrid.SetTextMatrix(r, c, "");
  // Here the host picks the item captioned "Clear Column", which runs MnuClear.Click, replaced by
  // a flag for the test.
  host.ExpectPopupMenu("Clear Column");
  bool cleared = false;
  w.MnuClear.Click = [&] { cleared = true; };
  ClickCell(YtdRow, Amy);
  EXPECT_TRUE(cleared);
}

TEST_F(GridMouseTest, TheSetGamesCellOfAWeekWithoutGamesFillsThemFromTheScheduleFile) {
  for (int r = FirstGameRow; r <= TieBreakerRow; ++r)
    for (int c : {VisitorColumn, HomeColumn}) w.FlexGrid.SetTextMatrix(r, c, "");
  ScheduleCardContent card = SampleScheduleCard();
  // Weeks is set to 3 and a game list added, so the card has games for the shown week 3.
  card.Weeks = 3;
  card.Games.push_back({{"Dallas", "Denver"}, {"X", "X"}, {"Miami", "Detroit"}});
  std::filesystem::create_directories(folders.Program() / "Pool");
  // The card goes where the program looks for it: the Pool folder under the program folder, named
  // Schedule.crd.
  WriteScheduleCard((folders.Program() / "Pool" / "Schedule.crd").string(), card);
  host.ExpectPopupMenu("");
  ClickCell(WeekScoreRow, VisitorColumn);
  host.Verify();
  EXPECT_EQ(Cell(FirstGameRow, VisitorColumn), "Dallas") << "the shown week 3's games";
  EXPECT_EQ(Cell(FirstGameRow, HomeColumn), "Denver");
  EXPECT_EQ(Cell(FirstGameRow + 1, VisitorColumn), "") << "an empty slot";
  EXPECT_EQ(Cell(FirstGameRow + 2, HomeColumn), "Detroit");
  // Filling the games selects option 0 and marks the week changed once.
  EXPECT_TRUE(w.OptSelect(0).Value());
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(w.EditRow, WeekScoreRow);
  EXPECT_EQ(w.EditCol, VisitorColumn);
}

TEST_F(GridMouseTest, TheSetGamesCellOffersTheGamesFile) {
  // With games already present, the same cell still pops up a menu and selects option 0.
  host.ExpectPopupMenu("");
  ClickCell(WeekScoreRow, VisitorColumn);
  EXPECT_TRUE(w.OptSelect(0).Value());
  EXPECT_EQ(w.EditRow, WeekScoreRow);
  EXPECT_EQ(w.EditCol, VisitorColumn);
}

}  // namespace
}  // namespace vd::test
