// The user's mouse and keys: what moves the cursor, what the handlers see, and what a disabled
// grid ignores.
#include "platform/forms/constants.h"
#include "tests/platform/flexgrid/grid_fixture.h"

namespace vb::test {
namespace {

class InputTest : public GridFixture {
protected:
  InputTest() {
    // All 21 rows of 240 fit in height, so one page is the whole grid. Only 5.5 columns of 1000
    // fit in width, so column 5 is cut off.
    Grid.SetClientArea(5500, 21 * 240);
    Grid.MouseDown = [this](int button, int shift, float, float) {
      // Logging both the cursor cell and MouseRow/MouseCol shows whether a press moved the cursor
      // or only reports the cell under the pointer.
      Log.push_back("MouseDown " + std::to_string(button) + "/" + std::to_string(shift) + " at " + Cell() +
                    " mouse " + std::to_string(Grid.MouseRow()) + "," + std::to_string(Grid.MouseCol()));
    };
    Grid.MouseUp = [this](int, int, float, float) { Log.push_back("MouseUp"); };
    Grid.Click = [this] { Log.push_back("Click"); };
  }
  // Dropping the log after placing the cursor leaves only the events of the action under test.
  void Start(int row, int col) {
    Grid.SetRow(row);
    Grid.SetCol(col);
    TakeLog();
  }
};

TEST_F(InputTest, KeysMoveTheCursorAsTheGridDoes) {
  struct Case {
    const char* name;
    int key, shift, fromRow, fromCol, row, col;
  };
  // Moves stop at the grid's edges. Home and End stay in the row, while with Ctrl they go to the
  // corners 0,0 and 20,9. A letter key moves nothing.
  const Case cases[] = {
      {"down", vbKeyDown, 0, 3, 2, 4, 2},
      {"up", vbKeyUp, 0, 3, 2, 2, 2},
      {"right", vbKeyRight, 0, 3, 2, 3, 3},
      {"left", vbKeyLeft, 0, 3, 2, 3, 1},
      {"left at the edge", vbKeyLeft, 0, 3, 0, 3, 0},
      {"down at the bottom", vbKeyDown, 0, 20, 4, 20, 4},
      {"home", vbKeyHome, 0, 3, 6, 3, 0},
      {"end", vbKeyEnd, 0, 3, 2, 3, 9},
      {"ctrl home", vbKeyHome, vbCtrlMask, 7, 6, 0, 0},
      {"ctrl end", vbKeyEnd, vbCtrlMask, 7, 6, 20, 9},
      {"page down", vbKeyPageDown, 0, 0, 1, 20, 1},  // one page is the whole grid
      {"page up", vbKeyPageUp, 0, 10, 1, 0, 1},
      {"a letter", vbKeyA, 0, 3, 2, 3, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.fromRow, k.fromCol);
    Grid.UserKeyDown(k.key, k.shift);
    EXPECT_EQ(Grid.Row(), k.row);
    EXPECT_EQ(Grid.Col(), k.col);
  }
}

TEST_F(InputTest, AKeyRaisesKeyDownBeforeTheCursorMoves) {
  Start(3, 2);
  Grid.KeyDown = [this](int& code, int) { Log.push_back("KeyDown " + std::to_string(code) + " at " + Cell()); };
  Grid.UserKeyDown(vbKeyDown, 0);
  // KeyDown sees the key code and the old cell before any Leave is raised.
  EXPECT_EQ(TakeLog(), (Events{"KeyDown 40 at 3,2", "Leave 3,2", "Enter 4,2", "RowCol 4,2", "Sel 4,2"}));
}

TEST_F(InputTest, ASwallowedKeyDoesNotMoveTheCursor) {
  Start(3, 2);
  // The code is passed by reference, and setting it to 0 cancels the key, so no cell events
  // follow.
  Grid.KeyDown = [](int& code, int) { code = 0; };
  Grid.UserKeyDown(vbKeyDown, 0);
  EXPECT_EQ(Grid.Row(), 3);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(InputTest, ArrowsStepOverHiddenColumns) {
  // With columns 0..2 hidden, column 3 is the first reachable one, so Left and Home stay put. Once
  // column 4 is hidden too, Right goes from 3 to 5.
  for (int c : {0, 1, 2}) Grid.SetColWidth(c, 0);
  Start(3, 3);
  Grid.UserKeyDown(vbKeyLeft, 0);
  EXPECT_EQ(Grid.Col(), 3);
  Grid.UserKeyDown(vbKeyHome, 0);
  EXPECT_EQ(Grid.Col(), 3);
  Grid.SetColWidth(4, 0);
  Grid.UserKeyDown(vbKeyRight, 0);
  EXPECT_EQ(Grid.Col(), 5);
}

TEST_F(InputTest, ShiftArrowExtendsTheSelectionAndKeepsTheCursor) {
  Start(3, 2);
  // Shift leaves the cursor at 3,2 and moves only the far corner of the selection, down and then
  // right to 4,3.
  Grid.UserKeyDown(vbKeyDown, vbShiftMask);
  Grid.UserKeyDown(vbKeyRight, vbShiftMask);
  EXPECT_EQ(Grid.Row(), 3);
  EXPECT_EQ(Grid.Col(), 2);
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{3, 2, 4, 3}));
}

TEST_F(InputTest, KeyPressAndKeyUpReachTheirHandlers) {
  std::string seen;
  Grid.KeyPress = [&](int& ascii) { seen += static_cast<char>(ascii); };
  Grid.KeyUp = [&](int& code, int shift) { seen += "up" + std::to_string(code) + "/" + std::to_string(shift); };
  // KeyPress gets the character, and KeyUp gets the key code and the shift state.
  Grid.UserKeyPress('\r');
  Grid.UserKeyPress('b');
  Grid.UserKeyUp(66, 0);
  EXPECT_EQ(seen, "\rbup66/0");
}

TEST_F(InputTest, ALeftPressMakesTheCellCurrentBeforeMouseDown) {
  Start(3, 2);
  Grid.UserClick(5, 4);
  // For a left press the cell events come first, so MouseDown already sees 5,4 as the current
  // cell. MouseUp and Click follow.
  EXPECT_EQ(TakeLog(), (Events{"Leave 3,2", "Enter 5,4", "RowCol 5,4", "Sel 5,4", "MouseDown 1/0 at 5,4 mouse 5,4",
                               "MouseUp", "Click"}));
}

TEST_F(InputTest, ARightPressLeavesTheCursorAndTellsTheCellUnderThePointer) {
  Start(3, 2);
  Grid.UserMouseDown(7, 6, vbRightButton, 0);
  Grid.UserMouseUp(7, 6, vbRightButton, 0);
  // A right press leaves the cursor at 3,2 and reports 7,6 only through MouseRow/MouseCol. No
  // Click is raised.
  EXPECT_EQ(TakeLog(), (Events{"MouseDown 2/0 at 3,2 mouse 7,6", "MouseUp"}));
}

TEST_F(InputTest, ShiftClickExtendsTheSelection) {
  Start(3, 2);
  Grid.UserClick(6, 5, vbShiftMask);
  EXPECT_EQ(Grid.Row(), 3);
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{3, 2, 6, 5}));
}

TEST_F(InputTest, ADisabledGridIgnoresTheUser) {
  Start(3, 2);
  Grid.KeyDown = [this](int&, int) { Log.push_back("KeyDown"); };
  struct Case {
    const char* name;
    std::function<void()> disable, enable;
  };
  // Disabling the window alone must block input as well, even though the grid's own Enabled stays
  // true.
  const Case cases[] = {
      {"grid disabled", [&] { Grid.SetEnabled(false); }, [&] { Grid.SetEnabled(true); }},
      {"window disabled", [&] { Window.SetEnabled(false); }, [&] { Window.SetEnabled(true); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.disable();
    Grid.UserMouseDown(5, 4, vbLeftButton, 0);
    Grid.UserMouseUp(5, 4, vbLeftButton, 0);
    Grid.UserKeyDown(vbKeyDown, 0);
    EXPECT_EQ(Grid.Row(), 3);
    EXPECT_TRUE(TakeLog().empty());
    k.enable();
  }
  // Once enabled again, a left press alone moves the cursor.
  Grid.UserMouseDown(5, 4, vbLeftButton, 0);
  EXPECT_EQ(Grid.Row(), 5);
}

TEST_F(InputTest, ACutOffCellScrollsIntoViewOnlyAfterTheCellEvents) {
  Start(3, 4);
  // Column 5 is cut off at 5000..6000 of 5500. The enter handler still sees it cut off.
  int rightEdgeSeen = 0;
  // EnterCell runs before any scrolling, so it sees column 5 ending at 6000, past the width of
  // 5500. Only afterwards does LeftCol become 1, which puts columns 1..5 at 0..5000.
  Grid.EnterCell = [&] { rightEdgeSeen = Grid.ColPos(Grid.Col()) + Grid.ColWidth(Grid.Col()); };
  Grid.UserKeyDown(vbKeyRight, 0);
  EXPECT_EQ(rightEdgeSeen, 6000);
  EXPECT_EQ(Grid.LeftCol(), 1);
  // A handler that steps back to a whole column keeps the grid where it is.
  Start(3, 4);
  // The first half left LeftCol at 1, so it is set back to 0 to cut column 5 off again.
  Grid.SetLeftCol(0);
  Grid.EnterCell = [&] {
    if (Grid.Col() == 5) Grid.SetCol(4);
  };
  // The handler steps back to column 4, which fits whole, so no scroll follows.
  Grid.UserClick(3, 5);
  EXPECT_EQ(Grid.Col(), 4);
  EXPECT_EQ(Grid.LeftCol(), 0);
}

TEST_F(InputTest, DropsReachTheHandlerOnlyWhenTheGridAcceptsThem) {
  std::vector<std::string> got;
  float overX = -1;
  Grid.OLEDragOver = [&](float x, float) { overX = x; };
  Grid.OLEDragDrop = [&](flex::DropData& data, int, int, float, float) {
    got = data.Files;
    data.Files.pop_back();
  };
  flex::DropData data{{"/tmp/a.txt", "/tmp/b.eml"}, 1};
  // Under the default OLEDropMode, neither drop handler runs and got stays empty.
  Grid.UserDragOver(1234.4f, 10);
  Grid.UserDrop(data, vbLeftButton, 0, 1234.4f, 10);
  EXPECT_TRUE(got.empty());
  Grid.SetOLEDropMode(flex::OLEDropMode::Manual);
  Grid.UserDragOver(1234.4f, 10);
  // In Manual mode, DragOver gets x as passed. The drop handler gets the data by reference, so its
  // pop_back leaves the caller's list with 1 of 2 files.
  Grid.UserDrop(data, vbLeftButton, 0, 1234.4f, 10);
  EXPECT_FLOAT_EQ(overX, 1234.4f);
  EXPECT_EQ(got, (std::vector<std::string>{"/tmp/a.txt", "/tmp/b.eml"}));
  EXPECT_EQ(data.Files.size(), 1u);
}

}  // namespace
}  // namespace vb::test
