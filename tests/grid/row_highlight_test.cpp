// The row labels: a game row's highlight switched on, off and moved, the keyboard's move, rows without teams, the
// hover with its tips, the disclaimer, and the header labels that hide and show the game columns.
#include <gtest/gtest.h>

#include "app/window/mailbox_words.h"
#include "grid/row_highlight.h"
#include "grid/row_label_hover.h"
#include "platform/forms/user_input.h"
#include "tests/grid/grid_surroundings_fixture.h"

namespace vd::test {
namespace {

// Each test starts from the surroundings fixture with Amy's column given five pick entries, two of
// them empty, so her column holds picks when the labels are clicked.
class RowHighlightTest : public GridSurroundingsTest {
protected:
  void SetUp() override {
    GridSurroundingsTest::SetUp();
    SetPlayerColumn(Amy, "Amy", {"Bears:5", "Jets:4", "", "Colts:2", ""});
  }
  // ASSERT_TRUE in a void helper returns only from the helper, so a refused click records a fatal
  // failure but the calling test goes on.
  void ClickLabel(int i) { ASSERT_TRUE(vb::UserClick(w.LblHiLite(i))); }
  void Hover(int i) { w.LblHiLite(i).MouseMove(0, 0, 0, 0); }
  // Every cell of the row and its label in the highlight colour.
  bool Highlighted(int row) const {
    // Every column from 0 to Cols() - 1 is checked, and one cell in any other colour makes the row
    // not highlighted.
    for (int c = 0; c < w.FlexGrid.Cols(); ++c)
      if (w.FlexGrid.CellBackColorAt(row, c) != HighlightBackColor) return false;
    return w.LblHiLite(row).BackColor() == HighlightBackColor;
  }
  // Cleared is not the negation of Highlighted: no cell may keep the highlight colour and the
  // label must be back at the header colour, so a row left half lit fails both checks.
  bool Cleared(int row) const {
    for (int c = 0; c < w.FlexGrid.Cols(); ++c)
      if (w.FlexGrid.CellBackColorAt(row, c) == HighlightBackColor) return false;
    return w.LblHiLite(row).BackColor() == HeaderBackColor;
  }
};

// The first click lights row 4 and moves both the grid cursor and EditRow onto it, the second
// clears it, and the third shows the toggle repeats.
TEST_F(RowHighlightTest, ASecondClickRemovesTheHighlightAndAThirdBringsItBack) {
  ClickLabel(4);
  EXPECT_TRUE(Highlighted(4));
  EXPECT_TRUE(w.RowHighlightOn());
  EXPECT_EQ(w.FlexGrid.Row(), 4);
  EXPECT_EQ(w.EditRow, 4);
  ClickLabel(4);
  EXPECT_TRUE(Cleared(4));
  EXPECT_FALSE(w.RowHighlightOn());
  ClickLabel(4);
  EXPECT_TRUE(Highlighted(4));
}

// The earlier cell click puts the cursor in Amy's column; row 6's label must clear row 4 and light
// row 6 without a switching-off click in between, and keep that column.
TEST_F(RowHighlightTest, AnotherRowsLabelMovesTheHighlightThereInOneStepWithTheCursorInItsColumn) {
  ClickCell(5, Amy);
  ClickLabel(4);
  ClickLabel(6);
  EXPECT_TRUE(Cleared(4));
  EXPECT_TRUE(Highlighted(6));
  EXPECT_EQ(w.FlexGrid.Row(), 6);
  EXPECT_EQ(w.FlexGrid.Col(), Amy);
  EXPECT_EQ(HighlightedRow(w), 6);
}

// Row 12 has no teams here, so its label ignores the click and the hover, while row 4 gets both;
// moving onto a grid cell returns row 4's label to the default colour.
TEST_F(RowHighlightTest, ARowWithoutTeamsTakesNoHighlightShowsNoTipAndStaysDark) {
  const int noGame = 12;
  ClickLabel(noGame);
  EXPECT_FALSE(w.RowHighlightOn());
  Hover(noGame);
  EXPECT_EQ(w.LblHiLite(noGame).ToolTipText(), "");
  EXPECT_NE(w.LblHiLite(noGame).ForeColor(), HoverColor);
  Hover(4);
  EXPECT_EQ(w.LblHiLite(4).ToolTipText(), " Click to Highlight Row ");
  EXPECT_EQ(w.LblHiLite(4).ForeColor(), HoverColor);
  w.FlexGrid.UserMouseMove(5, Amy, 0, 0);
  EXPECT_EQ(w.LblHiLite(4).ForeColor(), DefaultForeColor);
}

// The second step lands on the row already lit and must not toggle the highlight off.
TEST_F(RowHighlightTest, TheKeyboardMovesTheHighlightWithoutEndingTheEditOrSwitchingItOff) {
  ClickLabel(4);
  ClickCell(4, Amy);
  ASSERT_TRUE(w.TxtPts.Visible());
  ASSERT_TRUE(Highlighted(4));
  KeyboardMoveStep(w, 5);
  EXPECT_TRUE(w.TxtPts.Visible());
  EXPECT_TRUE(Highlighted(5));
  KeyboardMoveStep(w, 5);
  EXPECT_TRUE(Highlighted(5));
  EXPECT_TRUE(w.RowHighlightOn());
}

// Twelve players let the scroll button start Timer1; hovering a label must disable it and zero its
// interval.
TEST_F(RowHighlightTest, HoveringOverTheLabelsStopsTheAutoScroll) {
  LayPlayers(12);
  ASSERT_TRUE(vb::UserClick(w.CmdScroll(6)));
  ASSERT_TRUE(w.Timer1.Enabled());
  Hover(3);
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(w.Timer1.Interval(), 0);
}

TEST_F(RowHighlightTest, TheHeaderLabelsLightTogetherAndTellWhatTheyDo) {
  Hover(1);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.LblHiLite(i).ForeColor(), HoverColor);
  EXPECT_EQ(w.LblHiLite(1).ToolTipText(), " Hide Game / Score Columns ");
  Hover(TieBreakerRow);
  EXPECT_EQ(w.LblHiLite(0).ForeColor(), DefaultForeColor);
  EXPECT_EQ(w.LblHiLite(TieBreakerRow).ToolTipText(), " Disclaimer ");
}

// CommitEdit is replaced so every commit answers Refused; clicking header label 0 must then leave
// its caption, the visitor column's width and the open editor unchanged.
TEST_F(RowHighlightTest, ARefusedEditKeepsTheGameColumnsAndTheirMarks) {
  ClickCell(5, Amy);
  ASSERT_TRUE(w.TxtPts.Visible());
  w.CommitEdit = [this](CommitKind) { SetRequestWord(w, Refused); };
  ClickLabel(0);
  EXPECT_EQ(w.LblHiLite(0).Caption(), "<");
  EXPECT_EQ(w.FlexGrid.ColWidth(VisitorColumn), StandardColumnWidth);
  EXPECT_TRUE(w.TxtPts.Visible());
}

// The tie-breaker label keeps the header colour, as it shows the disclaimer instead of taking a
// highlight.
TEST_F(RowHighlightTest, TheTieBreakerLabelShowsTheDisclaimer) {
  host.ExpectMsgBox("entertainment only", vb::vbOK, "Vandreth Disclaimer");
  ClickLabel(TieBreakerRow);
  EXPECT_EQ(w.LblHiLite(TieBreakerRow).BackColor(), HeaderBackColor);
}

}  // namespace
}  // namespace vd::test
