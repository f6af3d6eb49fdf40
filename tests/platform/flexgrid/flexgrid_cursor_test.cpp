// The cursor: which cell events a move raises, in which order, and what the selection does.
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

}  // namespace
}  // namespace vb::test
