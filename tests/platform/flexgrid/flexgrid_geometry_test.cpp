// Geometry in twips: column and cell positions under scrolling, hit tests, scroll limits.
#include "tests/platform/flexgrid/grid_fixture.h"

namespace vb::test {
namespace {

class GeometryTest : public GridFixture {
protected:
  GeometryTest() {
    Grid.SetClientArea(5500, 2000);  // 5.5 columns of 1000, 8.3 rows of 240
    Grid.SetColWidth(4, 1500);
  }
};

TEST_F(GeometryTest, CurrentCellGeometryFollowsScrollingAndFixedParts) {
  struct Case {
    int fixedRows, fixedCols, leftCol, topRow, row, col;
    int left, top, width, height;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 2, 3, 3000, 480, 1000, 240},
      {0, 0, 2, 0, 2, 5, 3500, 480, 1000, 240},  // columns 2, 3 and the wide 4 before it
      {1, 1, 3, 5, 6, 4, 2000, 480, 1500, 240},  // fixed column and row stay in front
      {1, 1, 3, 5, 0, 0, 0, 0, 1000, 240},       // the fixed corner never moves
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.leftCol) + "/" + std::to_string(k.col));
    Grid.SetFixedRows(k.fixedRows);
    Grid.SetFixedCols(k.fixedCols);
    Grid.SetLeftCol(k.leftCol);
    Grid.SetTopRow(k.topRow);
    ASSERT_EQ(Grid.LeftCol(), k.leftCol);
    ASSERT_EQ(Grid.TopRow(), k.topRow);
    Grid.SetRow(k.row);
    Grid.SetCol(k.col);
    EXPECT_EQ(Grid.CellLeft(), k.left);
    EXPECT_EQ(Grid.CellTop(), k.top);
    EXPECT_EQ(Grid.CellWidth(), k.width);
    EXPECT_EQ(Grid.CellHeight(), k.height);
  }
}

TEST_F(GeometryTest, ScrolledOffColumnsAreNotVisible) {
  Grid.SetLeftCol(2);
  const bool expected[] = {false, false, true, true, true, true, true, false, false, false};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(Grid.ColIsVisible(c), expected[c]) << "column " << c;
}

TEST_F(GeometryTest, ScrollingStopsWhereTheLastColumnIsInView) {
  int scrolls = 0;
  Grid.Scroll = [&] { ++scrolls; };
  Grid.SetLeftCol(9);
  EXPECT_EQ(Grid.LeftCol(), 5);  // columns 5..9 take 5000 of 5500
  EXPECT_EQ(scrolls, 1);
  Grid.SetLeftCol(5);
  EXPECT_EQ(scrolls, 1);
  Grid.SetClientArea(20000, 20000);  // everything fits: nothing to scroll
  EXPECT_EQ(Grid.LeftCol(), 0);
  EXPECT_EQ(Grid.TopRow(), 0);
}

TEST_F(GeometryTest, HitTestFindsTheCellUnderAPoint) {
  struct Case {
    int x, y, row, col;
  };
  const Case cases[] = {
      {0, 0, 0, 0},         {999, 239, 0, 0},      {1000, 240, 1, 1},  // on a border the later cell counts
      {5400, 300, 1, 4},    {5500, 300, 1, 5},     {10499, 0, 0, 9},
      {10500, 0, 0, -1},    {0, 21 * 240, -1, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Grid.ColAt(k.x), k.col) << "x " << k.x;
    EXPECT_EQ(Grid.RowAt(k.y), k.row) << "y " << k.y;
  }
  Grid.SetColWidth(1, 0);  // a hidden column is never hit
  EXPECT_EQ(Grid.ColAt(1000), 2);
}

TEST_F(GeometryTest, WithoutAFaceTheControlSizeIsTheClientArea) {
  Form window("FrmOther");
  FlexGrid grid(window, "Other");
  grid.SetCols(10);
  grid.Move(0, 0, 3500, 1000);
  for (int c = 0; c < 10; ++c) grid.SetColWidth(c, 1000);
  EXPECT_EQ(grid.ClientWidth(), 3500);
  EXPECT_TRUE(grid.ColIsVisible(3));
  EXPECT_FALSE(grid.ColIsVisible(4));
}

}  // namespace
}  // namespace vb::test
