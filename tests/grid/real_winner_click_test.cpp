// Click Winners through the real widgets: the option pressed, then team cells clicked on the shown grid; each click
// writes the winner, colours the row's right picks and rescores every player's week at once.
#include <gtest/gtest.h>

#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

using vb::test::ClickCell;
using vb::test::ClickWidget;

class RealWinnerClickTest : public RealGridTest {
protected:
  void SetUp() override {
    StartAfter([](vb::dao::Database&) {});
    ClickWidget(w.OptSelect(1));
    ASSERT_TRUE(w.OptSelect(1).Value()) << "Click Winners is on";
  }
  bool Red(int row, int col) const { return w.FlexGrid.CellForeColorAt(row, col) == CorrectPickColor; }
  void ExpectScores(const int (&expected)[3][2]) {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(Cell(HeaderRow, Ann + i));
      EXPECT_EQ(WeekScoreTeams(Cell(WeekScoreRow, Ann + i)), expected[i][0]);
      EXPECT_EQ(WeekScorePoints(Cell(WeekScoreRow, Ann + i)), expected[i][1]);
    }
  }
};

// Ann picked Bears 4, Vikings 3, Giants 2, Cowboys 1; Bob Lions 1, Vikings 2, Eagles 4, Commanders 3; Cid Lions 2,
// Packers 1, Giants 4, Cowboys 3. Bears and Vikings and Eagles won; the Cowboys' game has no winner yet.
TEST_F(RealWinnerClickTest, EachClickedTeamWinsAndEveryPlayerIsRescored) {
  constexpr int CowboysRow = FirstGameRow + 3, BearsRow = FirstGameRow;
  ClickCell(w.FlexGrid, CowboysRow, VisitorColumn);
  EXPECT_EQ(TeamKey(Cell(CowboysRow, WinnerColumn)), "Cowboys");
  EXPECT_TRUE(Red(CowboysRow, Ann));
  EXPECT_FALSE(Red(CowboysRow, Bob));
  EXPECT_TRUE(Red(CowboysRow, Cid));
  ExpectScores({{3, 8}, {2, 6}, {1, 3}});

  ClickCell(w.FlexGrid, BearsRow, HomeColumn);  // the Lions take the Bears' game over
  EXPECT_EQ(TeamKey(Cell(BearsRow, WinnerColumn)), "Lions");
  EXPECT_FALSE(Red(BearsRow, Ann));
  EXPECT_TRUE(Red(BearsRow, Bob));
  EXPECT_TRUE(Red(BearsRow, Cid));
  ExpectScores({{2, 4}, {3, 7}, {2, 5}});
  EXPECT_TRUE(w.WeekDirty());
}

}  // namespace
}  // namespace vd::test
