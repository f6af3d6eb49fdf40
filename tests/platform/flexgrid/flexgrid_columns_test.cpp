// Columns: moving one with everything it holds, hiding by width 0, and resizing the grid.
#include "tests/platform/flexgrid/grid_fixture.h"

namespace vb::test {
namespace {

class ColumnsTest : public GridFixture {
protected:
  // Column c gets the header "c<c>", its own width, alignment, colours and bold cell in row 1.
  void MarkColumns() {
    for (int c = 0; c < Grid.Cols(); ++c) {
      Grid.SetTextMatrix(0, c, "c" + std::to_string(c));
      Grid.SetColWidth(c, 1000 + c);
      Grid.SetColAlignment(c, c % 10);
      Grid.SetRow(1);
      Grid.SetCol(c);
      Grid.SetCellForeColor(0x100 + c);
      Grid.SetCellBackColor(0x200 + c);
      Grid.SetCellFontBold(c % 2 == 1);
    }
  }
  // The header order, e.g. "0 1 2 ...", read back from the texts.
  std::string Order() {
    std::string s;
    for (int c = 0; c < Grid.Cols(); ++c) s += (c ? " " : "") + Grid.TextMatrix(0, c).substr(1);
    return s;
  }
};

TEST_F(ColumnsTest, ColPositionMovesTextsFormatsAndWidths) {
  struct Case {
    int from, to;
    const char* order;
  };
  const Case cases[] = {
      {3, 9, "0 1 2 4 5 6 7 8 9 3"},  // to the end: those between shift left
      {9, 3, "0 1 2 9 3 4 5 6 7 8"},  // to the front: those between shift right
      {4, 5, "0 1 2 3 5 4 6 7 8 9"},
      {6, 6, "0 1 2 3 4 5 6 7 8 9"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.from) + " -> " + std::to_string(k.to));
    Grid.SetCols(10);
    MarkColumns();
    Grid.SetColPosition(k.from, k.to);
    EXPECT_EQ(Order(), k.order);
    for (int c = 0; c < Grid.Cols(); ++c) {
      const int original = std::stoi(Grid.TextMatrix(0, c).substr(1));
      EXPECT_EQ(Grid.ColWidth(c), 1000 + original);
      EXPECT_EQ(Grid.ColAlignment(c), original % 10);
      EXPECT_EQ(Grid.CellForeColorAt(1, c), 0x100 + original);
      EXPECT_EQ(Grid.CellBackColorAt(1, c), 0x200 + original);
      EXPECT_EQ(Grid.CellFontBoldAt(1, c), original % 2 == 1);
    }
  }
}

TEST_F(ColumnsTest, MovingAColumnRaisesNoCellEvents) {
  Grid.SetCol(3);
  TakeLog();
  Grid.SetColPosition(3, 8);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(Grid.Col(), 3);
}

TEST_F(ColumnsTest, WidthZeroHidesAColumnAndShiftsTheOthersLeft) {
  Grid.SetClientArea(5500, 5040);  // five and a half columns of 1000
  struct Case {
    std::vector<int> hidden;
    std::vector<bool> visible;  // columns 0..9
    int pos7;
  };
  const Case cases[] = {
      {{}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 7000},  // column 5 is cut off but counts as visible
      {{0, 1, 2}, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, 4000},
      {{4}, {1, 1, 1, 1, 0, 1, 1, 0, 0, 0}, 6000},
  };
  for (const Case& k : cases) {
    for (int c = 0; c < Grid.Cols(); ++c) Grid.SetColWidth(c, 1000);
    for (int c : k.hidden) Grid.SetColWidth(c, 0);
    for (int c = 0; c < Grid.Cols(); ++c) EXPECT_EQ(Grid.ColIsVisible(c), k.visible[c]) << "column " << c;
    EXPECT_EQ(Grid.ColPos(7), k.pos7);
  }
}

TEST_F(ColumnsTest, MinusOneRestoresTheDefaultWidth) {
  Grid.SetColWidth(2, 0);
  Grid.SetColWidth(2, -1);
  EXPECT_EQ(Grid.ColWidth(2), flex::DefaultColWidth);
  Grid.SetRowHeight(4, 500);
  Grid.SetRowHeight(4, -1);
  EXPECT_EQ(Grid.RowHeight(4), flex::DefaultRowHeight);
}

TEST_F(ColumnsTest, ResizingKeepsTextsAndFormatsThatFit) {
  Grid.SetTextMatrix(20, 9, "last");
  Grid.SetTextMatrix(3, 4, "kept");
  Grid.SetRow(3);
  Grid.SetCol(4);
  Grid.SetCellBackColor(0x123456);
  Grid.SetCols(12);
  Grid.SetRows(25);
  EXPECT_EQ(Grid.TextMatrix(20, 9), "last");
  EXPECT_EQ(Grid.TextMatrix(24, 11), "");
  EXPECT_EQ(Grid.CellBackColorAt(24, 11), NoColor);
  Grid.SetCols(5);
  Grid.SetCols(10);
  EXPECT_EQ(Grid.TextMatrix(20, 9), "");  // cut off and back: gone
  EXPECT_EQ(Grid.TextMatrix(3, 4), "kept");
  EXPECT_EQ(Grid.CellBackColorAt(3, 4), 0x123456);
}

}  // namespace
}  // namespace vb::test
