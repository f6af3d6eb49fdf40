/*
 * Tests the grid's cell events: leaving a cell, entering a cell, and key presses. Moves made under
 * GridSelfMoveScope, or while a LongOperation lives, do no cell work. A user's move clears a
 * found-cell mark and chooses a mode when it lands on a mode cell. Enter and the character filter
 * are checked, as are the row highlight following Enter or a held up or down key, the step back
 * from a column cut off at the grid's edge, and the text colour of an empty pick cell.
 */
#include "grid/grid_cell_events.h"

#include <gtest/gtest.h>

#include "app/window/grid_self_move.h"
#include "app/window/long_operation.h"
#include "platform/forms/constants.h"
#include "tests/grid/edit_protocol_fixture.h"

namespace vd {
namespace {

using GridCellEventsTest = test::EditProtocolTest;

// The mark is set and a different mode is chosen first, so that any cell work during the quiet
// move would show.
TEST_F(GridCellEventsTest, AProgramMoveUnderGridSelfMoveRunsNoCellWork) {
  MarkFoundCell(5, 4);
  w.OptSelect(2).SetValue(true);
  const GridSelfMoveScope quiet(w);
  w.FlexGrid.SetRow(WeekScoreRow);
  w.FlexGrid.SetCol(HomeColumn);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(5, 4), HighlightBackColor) << "leaving kept the mark";
  EXPECT_FALSE(w.OptSelect(1).Value()) << "entering (1,1) chose no mode";
}

// A user's row change leaves the marked cell, and the cell goes back to the grid colour.
TEST_F(GridCellEventsTest, LeavingAFoundCellClearsItsMark) {
  MarkFoundCell(5, 4);
  w.FlexGrid.SetRow(6);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(5, 4), GridBackColor);
}

// While redraw is off, leaving the cell does not clear its mark.
TEST_F(GridCellEventsTest, WithRedrawOffLeavingKeepsTheMark) {
  MarkFoundCell(5, 4);
  w.FlexGrid.SetRedraw(false);
  w.FlexGrid.SetRow(6);
  w.FlexGrid.SetRedraw(true);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(5, 4), HighlightBackColor);
}

// Before each case the cursor moves quietly to (10, 3), so the move to the case's cell is a real
// enter. All three options are cleared first. A Chosen of -1 presets option 1 and expects it to
// stay. Cell (1, 0) chooses option 0 only when the first game has a home team, and option 2 when
// it has none.
TEST_F(GridCellEventsTest, EnteringAModeCellChoosesTheMode) {
  struct Case {
    int Row, Col;
    bool FirstGameSet;
    int Chosen;  // -1: unchanged
  };
  const Case cases[] = {{1, 0, true, 0}, {1, 0, false, 2}, {1, 1, true, 1}, {1, 2, true, 2},
                        {0, 1, true, 2}, {2, 0, true, 2},  {5, 0, true, -1}, {0, 4, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row * 100 + c.Col);
    w.FlexGrid.SetTextMatrix(3, HomeColumn, c.FirstGameSet ? "Lions" : "");
    MoveQuietly(10, 3);
    w.OptSelect(1).SetValue(false);
    w.OptSelect(0).SetValue(false);
    w.OptSelect(2).SetValue(false);
    if (c.Chosen < 0) w.OptSelect(1).SetValue(true);
    w.FlexGrid.SetRow(c.Row);
    w.FlexGrid.SetCol(c.Col);
    EXPECT_TRUE(w.OptSelect(c.Chosen < 0 ? 1 : c.Chosen).Value());
  }
}

// While the long operation is in scope, entering the cell chooses no mode.
TEST_F(GridCellEventsTest, NothingHappensWhileALongOperationRuns) {
  MoveQuietly(10, 3);
  LongOperation::Setup setup;
  setup.Text = "Saving";
  setup.Steps = 1;
  LongOperation op(w, setup);
  w.OptSelect(2).SetValue(true);
  w.FlexGrid.SetRow(WeekScoreRow);
  w.FlexGrid.SetCol(HomeColumn);
  EXPECT_FALSE(w.OptSelect(1).Value());
}

// Enter swallows the key and moves one row down, keeping column 1. RowSel, ColSel and EditRow all
// follow the new row. Row 20 goes to 3, and row 0 goes to 1.
TEST_F(GridCellEventsTest, EnterMovesOneRowDownAndWrapsToTheFirstGame) {
  struct Case {
    int From, To;
  };
  for (Case c : {Case{3, 4}, Case{19, 20}, Case{20, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.From);
    MoveQuietly(c.From, 1);
    int key = vb::vbKeyReturn;
    w.FlexGrid_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(w.FlexGrid.Row(), c.To);
    EXPECT_EQ(w.FlexGrid.RowSel(), c.To);
    EXPECT_EQ(w.FlexGrid.ColSel(), 1);
    EXPECT_EQ(w.EditRow, c.To);
  }
}

// From the tie-breaker row, the user's Enter takes the cursor back to the first game row.
TEST_F(GridCellEventsTest, TheUsersEnterInTheGridMovesTheCursor) {
  MoveQuietly(TieBreakerRow, 0);
  w.FlexGrid.UserKeyPress(vb::vbKeyReturn);
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
}

// While any one of these editors is shown, Enter is swallowed and the cursor stays on row 5.
TEST_F(GridCellEventsTest, EnterDoesNothingWhileAnEditorIsOpen) {
  for (vb::Control* editor : std::initializer_list<vb::Control*>{&w.LstPic, &w.LstScore, &w.TxtScore(0),
                                                                 &w.TxtBreaker}) {
    SCOPED_TRACE(editor->Name());
    MoveQuietly(5, 3);
    editor->SetVisible(true);
    int key = vb::vbKeyReturn;
    w.FlexGrid_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(w.FlexGrid.Row(), 5);
    editor->SetVisible(false);
  }
}

// Escape (27) and B, Z and X in either case pass through unchanged. Any other character is set to
// 0.
TEST_F(GridCellEventsTest, OnlyTheWindowsKeysPassTheGridsCharacterHandler) {
  for (int ch : {27, int{'B'}, int{'b'}, int{'Z'}, int{'z'}, int{'X'}, int{'x'}}) {
    int key = ch;
    w.FlexGrid_KeyPress(key);
    EXPECT_EQ(key, ch);
  }
  for (int ch : {int{'a'}, int{'5'}, int{' '}, int{'R'}}) {
    int key = ch;
    w.FlexGrid_KeyPress(key);
    EXPECT_EQ(key, 0);
  }
}

// Enter on the visitor cell of highlighted row 4 clicks row label 5 with KeyboardMove as the word,
// which carries the highlight to the next row.
TEST_F(GridCellEventsTest, EnterOnATeamCellMovesTheHighlightAlong) {
  int movedTo = -1;
  w.LblHiLite.On(&vb::Label::Click, [&](int index) {
    if (RequestWordIs(w, KeyboardMove)) movedTo = index;
  });
  HighlightRow(4);
  MoveQuietly(4, VisitorColumn);
  int key = vb::vbKeyReturn;
  w.FlexGrid_KeyPress(key);
  EXPECT_EQ(movedTo, 5);
}

// Moving from row 4 to row 5 with no key held clicks no label. Once KeyHeld reports the down key,
// the move to row 6 clicks label 6, and the request word ends empty.
TEST_F(GridCellEventsTest, TheHighlightFollowsTheCursorOnlyWhileUpOrDownIsHeld) {
  int movedTo = -1;
  w.LblHiLite.On(&vb::Label::Click, [&](int index) { movedTo = index; });
  HighlightRow(4);
  MoveQuietly(4, 3);
  w.EditRow = 4;
  w.FlexGrid.SetRow(5);
  EXPECT_EQ(movedTo, -1);
  w.KeyHeld = [](int key) { return key == vb::vbKeyDown; };
  w.FlexGrid.SetRow(6);
  EXPECT_EQ(movedTo, 6);
  EXPECT_EQ(RequestWord(w), "");
}

// The down key moves the grid from row 4 to row 5 and clicks label 5. Once its press is handled,
// the key no longer reads as held.
TEST_F(GridCellEventsTest, TheDownArrowPressedInTheGridCarriesTheHighlight) {
  int movedTo = -1;
  w.LblHiLite.On(&vb::Label::Click, [&](int index) { movedTo = index; });
  HighlightRow(4);
  MoveQuietly(4, VisitorColumn);  // a team cell, where the key opens no editor and so moves the grid
  w.EditRow = 4;
  w.FlexGrid.UserKeyDown(vb::vbKeyDown, 0);
  EXPECT_EQ(w.FlexGrid.Row(), 5);
  EXPECT_EQ(movedTo, 5);
  EXPECT_FALSE(w.KeyHeld(vb::vbKeyDown)) << "the key is up again once its press is handled";
}

// Entering a cut-off column that has a player clicks button 1, the single step left, once. The
// cursor goes back one column, so it stays on the same player, and EditCol follows. With an empty
// header, only the cursor moves back.
TEST_F(GridCellEventsTest, EnteringACutOffColumnKeepsTheCursorOnTheSamePlayer) {
  int scrolled = 0;
  w.CmdScroll(1).Click = [&] { ++scrolled; };
  const int cutOff = 7;  // 7 x 1665 + 1665 twips reach past the grid's 11800
  w.FlexGrid.SetTextMatrix(HeaderRow, cutOff, "Zed");
  MoveQuietly(5, 6);
  w.FlexGrid.SetCol(cutOff);
  EXPECT_EQ(scrolled, 1);
  EXPECT_EQ(w.FlexGrid.Col(), cutOff - 1);
  EXPECT_EQ(w.EditCol, cutOff - 1);

  w.FlexGrid.SetTextMatrix(HeaderRow, cutOff, "");
  w.FlexGrid.SetCol(cutOff);
  EXPECT_EQ(scrolled, 1) << "a column without a player only moves the cursor back";
  EXPECT_EQ(w.FlexGrid.Col(), cutOff - 1);
}

// The pick cell (8, 4) is given CorrectPickColor. Entering it again by a user's move resets it to
// the default text colour.
TEST_F(GridCellEventsTest, AnEmptyPickCellTakesTheDefaultTextColour) {
  MoveQuietly(8, 4);
  w.FlexGrid.SetCellForeColor(CorrectPickColor);
  MoveQuietly(9, 4);
  w.FlexGrid.SetRow(8);
  EXPECT_EQ(w.FlexGrid.CellForeColorAt(8, 4), DefaultForeColor);
}

}  // namespace
}  // namespace vd
