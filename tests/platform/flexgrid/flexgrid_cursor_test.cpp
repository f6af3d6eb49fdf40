// The cursor: which cell events a move raises, in which order, and what the selection does.
#include "platform/forms/constants.h"
#include "tests/platform/flexgrid/grid_fixture.h"
#include "tests/support/error_of.h"

namespace vb::test {
namespace {

using CursorTest = GridFixture;

struct MoveCase {
  const char* name;
  int row, col;  // -1 leaves that coordinate alone
  Events expected;
};

TEST_F(CursorTest, SettingRowOrColRaisesLeaveThenEnter) {
  const MoveCase cases[] = {
      {"row", 3, -1, {"Leave 0,0", "Enter 3,0", "RowCol 3,0", "Sel 3,0"}},
      {"col", -1, 4, {"Leave 0,0", "Enter 0,4", "RowCol 0,4", "Sel 0,4"}},
      {"same row", 0, -1, {}},
      {"same col", -1, 0, {}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Grid.SetRow(0);
    Grid.SetCol(0);
    TakeLog();
    if (c.row >= 0) Grid.SetRow(c.row);
    if (c.col >= 0) Grid.SetCol(c.col);
    EXPECT_EQ(TakeLog(), c.expected);
  }
}

TEST_F(CursorTest, RowThenColRaisesTwoMoves) {
  Grid.SetRow(2);
  Grid.SetCol(5);
  EXPECT_EQ(TakeLog(), (Events{"Leave 0,0", "Enter 2,0", "RowCol 2,0", "Sel 2,0", "Leave 2,0", "Enter 2,5",
                               "RowCol 2,5", "Sel 2,5"}));
}

TEST_F(CursorTest, HandlerThatMovesTheCursorOnReentersFromTheNewCell) {
  // As a cell-enter handler that steps one column back when it lands on column 6.
  Grid.EnterCell = [this] {
    Log.push_back("Enter " + Cell());
    if (Grid.Col() == 6) Grid.SetCol(5);
  };
  Grid.SetCol(6);
  EXPECT_EQ(TakeLog(), (Events{"Leave 0,0", "Enter 0,6", "Leave 0,6", "Enter 0,5", "RowCol 0,5", "Sel 0,5"}));
  EXPECT_EQ(Grid.Col(), 5);
  EXPECT_EQ(Grid.ColSel(), 5);
}

TEST_F(CursorTest, LeaveCellSeesTheOldCellAndItsFormat) {
  Grid.SetCellBackColor(0xE1FFFF);
  Color seen = NoColor;
  Grid.LeaveCell = [&] { seen = Grid.CellBackColor(); };
  Grid.SetRow(4);
  EXPECT_EQ(seen, 0xE1FFFF);
}

TEST_F(CursorTest, MovingTheCursorCollapsesTheSelection) {
  Grid.SetRow(3);
  Grid.SetCol(2);
  Grid.SetRowSel(6);
  Grid.SetColSel(4);
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{3, 2, 6, 4}));
  TakeLog();
  Grid.SetRow(3);  // unchanged: no cell events, but the selection becomes the cell
  EXPECT_EQ(TakeLog(), (Events{"Sel 3,2"}));
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{3, 2, 3, 2}));
}

TEST_F(CursorTest, SelectionIsNormalisedAndWidenedBySelectionMode) {
  Grid.SetRow(5);
  Grid.SetCol(4);
  Grid.SetRowSel(2);
  Grid.SetColSel(1);
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{2, 1, 5, 4}));
  Grid.SetSelectionMode(flex::SelectionMode::ByRow);
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{2, 0, 5, 9}));
  Grid.SetSelectionMode(flex::SelectionMode::ByColumn);
  EXPECT_EQ(Grid.Selection(), (flex::CellRange{0, 1, 20, 4}));
}

TEST_F(CursorTest, InvalidCellsRaiseTheGridErrors) {
  EXPECT_EQ(ErrorOf([&] { Grid.SetRow(21); }), 30009);
  EXPECT_EQ(ErrorOf([&] { Grid.SetCol(-1); }), 30010);
  EXPECT_EQ(ErrorOf([&] { (void)Grid.TextMatrix(0, 10); }), 30010);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(CursorTest, ShrinkingTheGridClampsTheCursorSilently) {
  Grid.SetRow(20);
  Grid.SetCol(9);
  TakeLog();
  Grid.SetRows(10);
  Grid.SetCols(5);
  EXPECT_EQ(Grid.Row(), 9);
  EXPECT_EQ(Grid.Col(), 4);
  EXPECT_TRUE(TakeLog().empty());
}

// A cell handler may change the grid under a move that is on its way: the move goes on only to a cell that still
// exists, and the program's own move that no longer can raises the grid's error.
TEST_F(CursorTest, ACellHandlerThatShrinksTheGridLeavesTheCursorInsideIt) {
  struct Case {
    const char* name;
    bool onLeave;  // else on EnterCell
    std::function<void(FlexGrid&)> move;
    int number;
  } cases[] = {
      {"Col set by the program", true, [](FlexGrid& g) { g.SetCol(8); }, 30010},
      {"Row set by the program", true, [](FlexGrid& g) { g.SetRow(15); }, 30009},
      {"a click on a cell", true, [](FlexGrid& g) { g.UserClick(15, 8); }, 0},
      {"an arrow key", true, [](FlexGrid& g) { g.UserKeyDown(vbKeyDown, 0); }, 0},
      {"shrunk on entering", false, [](FlexGrid& g) { g.SetCol(8); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid.SetRows(21);
    Grid.SetCols(10);
    Grid.SetRow(9);
    Grid.SetCol(5);
    auto shrink = [this] {
      Grid.SetRows(5);
      Grid.SetCols(3);
    };
    Grid.LeaveCell = c.onLeave ? std::function<void()>(shrink) : nullptr;
    Grid.EnterCell = c.onLeave ? nullptr : std::function<void()>(shrink);
    EXPECT_EQ(ErrorOf([&] { c.move(Grid); }), c.number);
    EXPECT_LT(Grid.Row(), Grid.Rows());
    EXPECT_LT(Grid.Col(), Grid.Cols());
    Grid.LeaveCell = Grid.EnterCell = nullptr;
    Grid.SetCellBackColor(0xE1FFFF);
    EXPECT_EQ(Grid.CellBackColor(), 0xE1FFFF);
    EXPECT_EQ(Grid.Text(), "");
  }
}

// Handlers that keep moving each other's cursor would never end; the depth is bounded and the move fails.
TEST_F(CursorTest, HandlersThatReenterWithoutEndRaiseOutOfStackSpace) {
  struct Case {
    const char* name;
    std::function<void()>* event;
    std::function<void()> handler;
  } cases[] = {
      {"EnterCell", &Grid.EnterCell, [this] { Grid.SetCol(Grid.Col() == 1 ? 2 : 1); }},
      {"LeaveCell", &Grid.LeaveCell, [this] { Grid.SetRow(Grid.Row() == 1 ? 2 : 1); }},
      {"SelChange", &Grid.SelChange, [this] { Grid.SetColSel(Grid.ColSel() == 1 ? 2 : 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid.EnterCell = Grid.LeaveCell = Grid.SelChange = nullptr;
    Grid.SetRow(3);
    Grid.SetCol(3);
    *c.event = c.handler;
    EXPECT_EQ(ErrorOf([&] { Grid.SetCol(1); }), 28);
    *c.event = nullptr;
    Grid.SetCol(4);  // the depth is counted afresh
    Grid.SetRow(4);
    EXPECT_EQ(Grid.Col(), 4);
    EXPECT_EQ(Grid.Row(), 4);
  }
}

}  // namespace
}  // namespace vb::test
