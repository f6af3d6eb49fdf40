// Cell formats: colours with their unset state, bold, alignment, and FillStyle over a selection.
#include "tests/platform/flexgrid/grid_fixture.h"

namespace vb::test {
namespace {

using FormatTest = GridFixture;

// Each case sets only its own cell, so nothing is reset between cases. The grid-wide colours
// differ from every cell colour used, so a shown colour shows where it came from. With one fixed
// row, row 0 takes the fixed colours.
TEST_F(FormatTest, CellColoursAreUnsetUntilGivenAndThenShowTheirOwn) {
  Grid.SetBackColor(0xC8D0D8);
  Grid.SetForeColor(0x000000);
  Grid.SetBackColorFixed(0x9098A8);
  Grid.SetForeColorFixed(0x111111);
  Grid.SetFixedRows(1);
  struct Case {
    const char* name;
    int row, col;
    Color setBack;  // NoColor: leave unset
    Color ownBack, shownBack, shownFore;
  };
  const Case cases[] = {
      {"plain cell", 5, 2, NoColor, NoColor, 0xC8D0D8, 0x000000},
      {"coloured cell", 5, 3, 0xE1FFFF, 0xE1FFFF, 0xE1FFFF, 0x000000},
      {"fixed cell", 0, 2, NoColor, NoColor, 0x9098A8, 0x111111},
      {"coloured fixed cell", 0, 3, 0x00FF00, 0x00FF00, 0x00FF00, 0x111111},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Grid.SetRow(k.row);
    Grid.SetCol(k.col);
    if (k.setBack != NoColor) Grid.SetCellBackColor(k.setBack);
    EXPECT_EQ(Grid.CellBackColor(), k.ownBack);
    // No case sets a fore colour, so the cell's own stays NoColor while the shown one falls back
    // to ForeColor or ForeColorFixed.
    EXPECT_EQ(Grid.CellForeColor(), NoColor);
    EXPECT_EQ(Grid.ShownBackColor(k.row, k.col), k.shownBack);
    EXPECT_EQ(Grid.ShownForeColor(k.row, k.col), k.shownFore);
  }
  // Clearing a colour brings the grid's colour back.
  Grid.SetRow(5);
  Grid.SetCol(3);
  // Setting NoColor removes the cell's own colour rather than storing a colour.
  Grid.SetCellBackColor(NoColor);
  EXPECT_EQ(Grid.ShownBackColor(5, 3), 0xC8D0D8);
}

TEST_F(FormatTest, BoldAndAlignmentFallBackToTheFontAndTheColumn) {
  Grid.SetColAlignment(2, flex::AlignRightCenter);
  Grid.SetRow(4);
  Grid.SetCol(2);
  EXPECT_FALSE(Grid.CellFontBold());
  EXPECT_EQ(Grid.CellAlignment(), flex::AlignRightCenter);
  Grid.SetCellFontBold(true);
  Grid.SetCellAlignment(flex::AlignCenterBottom);
  EXPECT_TRUE(Grid.CellFontBoldAt(4, 2));
  EXPECT_EQ(Grid.CellAlignmentAt(4, 2), 5);
  // Row 5 has no alignment of its own, so it reads the column's alignment.
  EXPECT_EQ(Grid.CellAlignmentAt(5, 2), flex::AlignRightCenter);
  FontSpec bold = Grid.Font();
  bold.Bold = true;
  Grid.SetFont(bold);
  // Bold in the grid font makes row 5 read bold, though it has no bold of its own.
  EXPECT_TRUE(Grid.CellFontBoldAt(5, 2));
}

TEST_F(FormatTest, ReadingAnotherCellDoesNotMoveTheCursor) {
  Grid.SetRow(2);
  Grid.SetCol(2);
  Grid.SetCellForeColor(192);
  Grid.SetRow(7);
  TakeLog();
  // The At readers and TextMatrix take the row and column as arguments, so the cursor stays at 7,2
  // and the log stays empty.
  EXPECT_EQ(Grid.CellForeColorAt(2, 2), 192);
  EXPECT_EQ(Grid.TextMatrix(2, 2), "");
  EXPECT_EQ(Grid.Row(), 7);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(FormatTest, FillStyleRepeatAppliesToTheWholeSelection) {
  // Rows 3 to 5 of columns 1 and 2, selected from the bottom right corner.
  Grid.SetRow(5);
  Grid.SetCol(2);
  Grid.SetRowSel(3);
  Grid.SetColSel(1);
  // With Repeat, the cell setters and SetText below act on the normalised block, rows 3..5 by
  // columns 1..2, not just the cursor cell 5,2.
  Grid.SetFillStyle(flex::FillStyle::Repeat);
  Grid.SetCellBackColor(0xE1FFFF);
  Grid.SetCellFontBold(true);
  Grid.SetCellAlignment(flex::AlignCenterCenter);
  Grid.SetText("x");
  // The loop also checks a one-cell ring around the block, so any spill past its edges fails.
  // Outside cells keep no colour, no bold and alignment 9.
  for (int r = 2; r <= 6; ++r)
    for (int c = 0; c <= 3; ++c) {
      const bool inside = r >= 3 && r <= 5 && c >= 1 && c <= 2;
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
      EXPECT_EQ(Grid.CellBackColorAt(r, c), inside ? 0xE1FFFF : NoColor);
      EXPECT_EQ(Grid.CellFontBoldAt(r, c), inside);
      EXPECT_EQ(Grid.CellAlignmentAt(r, c), inside ? 4 : 9);
      EXPECT_EQ(Grid.TextMatrix(r, c), inside ? "x" : "");
    }
}

TEST_F(FormatTest, FillStyleSingleAppliesToTheCurrentCellOnly) {
  Grid.SetRow(5);
  Grid.SetCol(2);
  Grid.SetRowSel(3);
  Grid.SetColSel(1);
  // Without a SetFillStyle call, the fixture's fill style writes only the cursor cell 5,2, though
  // the selection spans 3..5 by 1..2.
  Grid.SetCellBackColor(0xE1FFFF);
  Grid.SetText("x");
  EXPECT_EQ(Grid.CellBackColorAt(5, 2), 0xE1FFFF);
  EXPECT_EQ(Grid.CellBackColorAt(4, 2), NoColor);
  EXPECT_EQ(Grid.TextMatrix(5, 2), "x");
  EXPECT_EQ(Grid.TextMatrix(3, 1), "");
}

}  // namespace
}  // namespace vb::test
