// Pictures of the grid's surroundings on a real display (CTest runs this under Xvfb when it is installed): the game
// columns hidden with a row highlighted, and a cell found by the blank-pick search, beside the row labels and the
// scroll buttons.
#include <gtest/gtest.h>

#include <QTableView>

#include "grid/blank_pick_search.h"
#include "grid/week/week_grid.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

class GridScreenshotTest : public SavedWeekTest {
protected:
  void SetUp() override { StartOnSavedWeek(); }
  QImage Picture(const std::string& name) { return vb::test::SaveScreenArea(Face(w).frameGeometry(), name); }
  // The colour the grid's widget paints in the middle of a cell.
  QColor PaintedAt(int row, int col) {
    auto* table = qobject_cast<QTableView*>(GridTable());
    const QPoint centre = table->visualRect(table->model()->index(row, col)).center();
    return Grab(table->viewport()).pixelColor(centre.x() + 30, centre.y());
  }
};

TEST_F(GridScreenshotTest, TheGameColumnsHiddenWithARowHighlighted) {
  ASSERT_TRUE(vb::UserClick(w.LblHiLite(HeaderRow)));
  ASSERT_TRUE(vb::UserClick(w.LblHiLite(4)));
  EXPECT_EQ(w.FlexGrid.ColWidth(VisitorColumn), 0);
  EXPECT_EQ(w.LblHiLite(0).Caption(), ">");
  EXPECT_TRUE(w.RowHighlightOn());
  EXPECT_EQ(PaintedAt(4, FirstPlayerColumn), QColor(0xFF, 0xFF, 0xE1));
  const QImage shot = Picture("screen_grid_games_hidden_row_highlighted");
  EXPECT_EQ(shot.size(), Face(w).frameGeometry().size());
}

TEST_F(GridScreenshotTest, ACellFoundByTheBlankPickSearch) {
  w.FlexGrid.SetTextMatrix(5, FirstPlayerColumn + 1, "");
  w.SearchTarget = std::string(BlankPicks);
  FindBlankPick(w);
  ASSERT_EQ(w.FlexGrid.Row(), 5);
  ASSERT_EQ(w.FlexGrid.Col(), FirstPlayerColumn + 1);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(5, FirstPlayerColumn + 1), HighlightBackColor);
  const QImage shot = Picture("screen_grid_found_cell");
  EXPECT_FALSE(shot.isNull());
}

}  // namespace
}  // namespace vd::test
