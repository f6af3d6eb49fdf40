// Paging by the cell-enter through the real widgets: a key that opens an editor on the last player column shown whole
// opens it there and turns nothing, committing nothing.
#include <gtest/gtest.h>

#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"

namespace vd::testing {
namespace {

using vb::test::ClickCell;
using vb::test::PressKey;

constexpr int OpenGameRow = 6;       // Cowboys at Commanders, no winner yet
constexpr int NoGameRow = 7;
constexpr int LastEmptyGameRow = 19;

class KeyedPagingTest : public RealGridTest {
protected:
  void SetUp() override {
    StartAfter([](vb::dao::Database& db) { AddPlayers(db, {"Dee", "Eve", "Fay"}); });
    last_ = LastWholeColumn();
    ASSERT_LT(last_, Ann + 5) << "a player stands cut off at the grid's edge";
  }
  // The cursor onto a cell by a key from a neighbouring cell that opens nothing.
  void ReachByKey(int row, int col) {
    const bool fromBelow = row < LastEmptyGameRow;
    ClickCell(w.FlexGrid, fromBelow ? NoGameRow : LastEmptyGameRow, col);
    PressKey(w.FlexGrid, fromBelow ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(w.FlexGrid.Row(), row);
    ASSERT_EQ(w.FlexGrid.Col(), col);
  }
  int last_ = 0;
};

struct KeyedPagingCase {
  friend std::ostream& operator<<(std::ostream& out, const KeyedPagingCase& c) { return out << c.what; }
  const char* what;
  int row;
};

class RightFromTheLastWholeColumnTest : public KeyedPagingTest,
                                        public ::testing::WithParamInterface<KeyedPagingCase> {};

TEST_P(RightFromTheLastWholeColumnTest, OpensItsEditorThereTurnsNothingAndWritesNothing) {
  const int row = GetParam().row;
  ReachByKey(row, last_);
  const std::vector<std::string> players = ShownPlayers();
  const std::string player = Cell(HeaderRow, last_);

  PressKey(w.FlexGrid, Qt::Key_Right);
  EXPECT_EQ(ShownPlayers(), players) << "the players did not turn";
  EXPECT_EQ(w.FlexGrid.Col(), last_);
  EXPECT_EQ(Cell(HeaderRow, w.FlexGrid.Col()), player);
  EXPECT_TRUE(row == TieBreakerRow ? w.TxtBreaker.Visible() : w.TxtPts.Visible()) << "its editor is open";
  EXPECT_EQ(w.EditRow, row);
  EXPECT_EQ(w.EditCol, last_);
  EXPECT_EQ(Cell(row, last_), "") << "an untouched editor wrote nothing";
  EXPECT_EQ(w.WeekDirty(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, RightFromTheLastWholeColumnTest,
                         ::testing::Values(KeyedPagingCase{"EmptyPick", OpenGameRow},
                                           KeyedPagingCase{"EmptyGuess", TieBreakerRow}),
                         [](const ::testing::TestParamInfo<KeyedPagingCase>& info) { return info.param.what; });

}  // namespace
}  // namespace vd::testing
