// The grid's keys: which keys the grid leaves to the main window, R on a player's name, and the editor, menu or mode
// that a key opens on the current cell, as a left click would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/column_fit.h"
#include "app/window/grid_self_move.h"
#include "platform/forms/user_input.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

// Fixture over the three-week grid: Amy's column gets picks one per game row from the first game
// row (Bears 5, Jets 4, none, Colts 2, none), so row 4 holds a filled pick and row 5 an empty one;
// Bob's column gets only his name.
class GridKeysTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    SetPlayerColumn(Amy, "Amy", {"Bears:5", "Jets:4", "", "Colts:2", ""});
    SetPlayerColumn(Bob, "Bob", {});
  }

  // The cursor put on a cell as the program does it, the cell handlers standing aside.
  void PutCursor(int row, int col) {
    // Row is set before column, both while the scope object lives, so no cell handler commits or
    // opens anything on the way; the key that follows then meets the handlers as usual.
    const GridSelfMoveScope quiet(w);
    w.FlexGrid.SetRow(row);
    w.FlexGrid.SetCol(col);
  }
  // A key on the cell that pops up a menu, which is dismissed.
  void PressForPopup(int row, int col) {
    PutCursor(row, col);
    // An empty caption has the host dismiss the popup without choosing an item; Verify then fails
    // the test if no popup came at all.
    host.ExpectPopupMenu("");
    // Space is sent both as the key code and as the typed character, the plain key that acts like
    // a left click on the cell.
    PressGridKey(vb::vbKeySpace, ' ');
    host.Verify();
  }
  void ExpectEditCell(int row, int col) const {
    EXPECT_EQ(w.EditRow, row);
    EXPECT_EQ(w.EditCol, col);
  }
  // True when any of the six in-place editors is showing; the tests read false as "the key opened
  // nothing".
  bool AnyEditorShown() const {
    return w.LstPic.Visible() || w.TxtPts.Visible() || w.LstScore.Visible() || w.TxtScore(0).Visible() ||
           w.TxtBreaker.Visible() || w.TxtName.Visible();
  }
};

// A key as the grid's face reports it: the code for KeyDown and the character for KeyPress, where
// 0 means no KeyPress is sent.
struct WindowKey {
  int Code, Character;
};
// F1 types no character, so for it PressGridKey sends KeyDown alone; the letters go through both
// events.
constexpr WindowKey WindowKeys[] = {
    {vb::vbKeyEscape, vb::vbKeyEscape}, {vb::vbKeyF1, 0}, {'B', 'b'}, {'Z', 'Z'}, {'X', 'x'}};

// The grid's own handlers leave the window's keys to the window (its key preview hears them first; here it is off,
// so the grid's handlers alone are seen).
TEST_F(GridKeysTest, TheMainWindowsKeysOpenNothingAndEndNoEdit) {
  // With key preview off the window's own handler never takes these keys first, so anything that
  // opens must come from the grid's handlers.
  w.SetKeyPreview(false);
  for (const WindowKey& k : WindowKeys) {
    SCOPED_TRACE(k.Code);
    HideEditors(w);
    // Each key starts from hidden editors and Amy's empty pick at row 5, a cell where another key
    // would open the pick editor.
    PutCursor(5, Amy);
    PressGridKey(k.Code, k.Character);
    EXPECT_FALSE(AnyEditorShown());
  }
  // Second pass: with the pick editor open at row 4, the same keys must leave it open, so none of
  // them commits it.
  ClickCell(4, Amy);
  for (const WindowKey& k : WindowKeys) {
    PressGridKey(k.Code, k.Character);
    EXPECT_TRUE(w.LstPic.Visible()) << k.Code << ": the open editor stays uncommitted";
  }
}

TEST_F(GridKeysTest, ROnAPlayersNameRunsRemoveWithoutEndingTheEdit) {
  std::vector<int> chosen;
  // Records each item index the player menu is clicked with, so the test can see R run the menu
  // item directly, with no popup.
  w.MnuPlayer.On(&vb::Menu::Click, [&](int index) { chosen.push_back(index); });
  ClickCell(4, Amy);
  // The cursor moves to Bob's name while Amy's row 4 editor stays open, because PutCursor bypasses
  // the cell handlers.
  PutCursor(HeaderRow, Bob);
  PressGridKey('R', 'r');
  // Item 1 is the one captioned "&Remove <name>" on a name, as the player-menu test below shows.
  EXPECT_EQ(chosen, std::vector<int>{1});
  ExpectEditCell(HeaderRow, Bob);
  EXPECT_TRUE(w.LstPic.Visible()) << "the edit is not ended first";

  HideEditors(w);
  PutCursor(5, Amy);
  // On a pick cell R behaves like any other opening key; the count of menu clicks must stay at
  // one.
  PressGridKey('R', 'r');
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_TRUE(w.LstPic.Visible()) << "elsewhere R opens the cell's editor";
  // "1" is the lowest free value for row 5: Amy's other picks hold 5, 4 and 2, leaving 1 and 3. A
  // typed "r" would have changed the text.
  EXPECT_EQ(w.TxtPts.Text(), "1") << "the key is not typed into the editor";
}

TEST_F(GridKeysTest, AKeyOnANameOpensThePlayerMenu) {
  PressForPopup(HeaderRow, Amy);
  ExpectEditCell(HeaderRow, Amy);
  EXPECT_EQ(w.MnuPlayer(1).Caption(), "&Remove Amy");
}

// Column 6 has no player name; from every row tried the cursor returns to the header row and only
// menu items 3 and 4 show.
TEST_F(GridKeysTest, AKeyOnAFreeColumnOffersOnlyNewAndAddPlayer) {
  StorePlayer({"Amy", 0, 0, -1, -1, "On"});
  StorePlayer({"Bea", 0, 0, -1, -1, "Off"});
  for (int row : {HeaderRow, WeekScoreRow, 4, TieBreakerRow}) {
    SCOPED_TRACE(row);
    PressForPopup(row, 6);
    EXPECT_EQ(PlayerMenuShown(), (std::vector<bool>{false, false, false, true, true, false, false, false}));
    EXPECT_EQ(w.FlexGrid.Row(), HeaderRow);
    ExpectEditCell(HeaderRow, 6);
  }
}

TEST_F(GridKeysTest, DownOnAPickOpensItsEditorAndIsSpentOnIt) {
  PutCursor(4, Amy);
  // Down sends no character, so only KeyDown reaches the grid; it opens the editor instead of
  // stepping to row 5.
  PressGridKey(vb::vbKeyDown);
  ASSERT_TRUE(w.LstPic.Visible());
  EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
  EXPECT_EQ(w.TxtPts.Text(), "4");
  EXPECT_EQ(w.FlexGrid.Row(), 4) << "the grid does not move off the editor's cell";
  EXPECT_EQ(w.EditRow, 4);
  // The editor's top is the grid's top plus row 4's offset inside the grid, so it covers the cell
  // it edits.
  EXPECT_EQ(w.LstPic.Top(), w.FlexGrid.Top() + w.FlexGrid.RowPos(4));

  ASSERT_TRUE(vb::UserType(w.TxtPts, "3"));
  ASSERT_TRUE(vb::UserKey(w.TxtPts, vb::vbKeyReturn));
  // The committed pick uses the editor's padding, not the column padding SetPlayerColumn wrote.
  EXPECT_EQ(Cell(4, Amy), EditorPick("Jets", "3")) << "committed at its own cell";
  EXPECT_EQ(Cell(5, Amy), "");
  // After the commit Enter steps to row 5 without opening its editor, and the edit cell follows
  // the cursor.
  EXPECT_EQ(w.FlexGrid.Row(), 5);
  EXPECT_EQ(w.EditRow, 5);
}

TEST_F(GridKeysTest, AKeyOnATeamCellMarksNoWinnerInClickWinners) {
  // In click-winners mode a key on a team cell must not mark that team as the winner: the winner
  // cell stays empty and the week stays unchanged.
  w.OptSelect(ClickWinnersOption).SetValue(true);
  PutCursor(3, VisitorColumn);
  PressGridKey(vb::vbKeySpace, ' ');
  EXPECT_EQ(Cell(3, WinnerColumn), "");
  EXPECT_EQ(w.WeekDirty(), 0);
  ExpectEditCell(3, VisitorColumn);
  EXPECT_FALSE(AnyEditorShown());
}

TEST_F(GridKeysTest, EnterStepsDownFromATeamCellButOpensAPick) {
  PutCursor(TieBreakerRow, VisitorColumn);
  // From the tie-breaker row, which follows the game rows, Enter wraps to the first game row.
  PressGridKey(vb::vbKeyReturn, vb::vbKeyReturn);
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.EditRow, FirstGameRow);

  PutCursor(5, Amy);
  PressGridKey(vb::vbKeyReturn, vb::vbKeyReturn);
  EXPECT_TRUE(w.LstPic.Visible());
  EXPECT_EQ(w.FlexGrid.Row(), 5);
}

TEST_F(GridKeysTest, ARefusedValueStopsTheKeyWithTheEditorOpen) {
  PutCursor(4, Amy);
  PressGridKey(vb::vbKeyDown);
  ASSERT_TRUE(w.LstPic.Visible());
  // "9" is written directly, bypassing typing, so only the commit check can refuse it; 5 is the
  // highest value for five games.
  w.TxtPts.SetText("9");
  PutCursor(5, WinnerColumn);
  host.ExpectMsgBox("5 is the highest point value.", vb::vbOK, "Vandreth");
  PressGridKey(vb::vbKeySpace, ' ');
  host.Verify();
  // The refusal leaves the request word "Stop", which halts the key before the winner cell's
  // editor opens.
  EXPECT_EQ(RequestWord(w), "Stop");
  EXPECT_TRUE(w.LstPic.Visible());
  EXPECT_FALSE(w.LstScore.Visible()) << "the winner cell's editor did not open";
  EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
  ExpectEditCell(4, Amy);
  // The cell keeps Jets 4 in the column's own padding, so nothing was written back.
  EXPECT_EQ(Cell(4, Amy), PickText("Jets", "4", ColumnFit(w, Amy)));
}

TEST_F(GridKeysTest, APickNamingNeitherTeamIsEmptiedAndTheKeyGoesNoFurther) {
  // Row 5's game is Rams at Saints, so a Sharks pick names neither team.
  w.FlexGrid.SetTextMatrix(5, Amy, PickText("Sharks", "3", ColumnFit(w, Amy)));
  PutCursor(5, Amy);
  PressGridKey(vb::vbKeyDown);
  EXPECT_EQ(Cell(5, Amy), "");
  EXPECT_FALSE(w.LstPic.Visible());
  EXPECT_EQ(w.FlexGrid.Row(), 5);
}

TEST_F(GridKeysTest, AGameColumnsHeaderOffersClearColumnOnlyWithSomethingToClear) {
  PressForPopup(HeaderRow, VisitorColumn);
  ExpectEditCell(HeaderRow, VisitorColumn);

  // The edit cell is set by hand so that an unchanged value shows the next key opened no menu.
  w.EditRow = 5;
  w.EditCol = Amy;
  PutCursor(HeaderRow, WinnerColumn);
  PressGridKey(vb::vbKeySpace, ' ');  // the winners are all to come: only the placeholder stands there
  ExpectEditCell(5, Amy);

  // A winner on row 3 gives the winner column something to clear, so its menu now appears.
  w.FlexGrid.SetTextMatrix(3, WinnerColumn, "Bears");
  PressForPopup(YtdRow, WinnerColumn);
  ExpectEditCell(YtdRow, WinnerColumn);
}

TEST_F(GridKeysTest, AKeyOnAPlayersTotalsOpensHisPicksMenu) {
  PressForPopup(WeekScoreRow, Amy);
  EXPECT_EQ(w.MnuPicks(0).Caption(), "Amy");
  ExpectEditCell(WeekScoreRow, Amy);
}

}  // namespace
}  // namespace vd::test
