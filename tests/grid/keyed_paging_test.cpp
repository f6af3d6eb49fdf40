// Paging by the cell-enter through the real widgets: a key that opens an editor on the last player column shown whole
// opens it there and turns nothing, committing nothing; a click on the column cut off at the grid's edge turns the
// players one step, with the cursor on the player clicked.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>

#include "tests/grid/real_grid_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

using vb::test::ClickCell;
using vb::test::PressKey;
using vb::test::RunEvents;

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
  // A click on the part of a cell that shows, for a cell cut off at the grid's edge.
  void ClickShownPart(int row, int col) {
    auto* table = qobject_cast<QTableView*>(GridTable());
    ASSERT_NE(table, nullptr);
    const std::optional<QPoint> centre = vb::test::CellCentre(w.FlexGrid, row, col);
    ASSERT_TRUE(centre);
    const QRect shown = table->visualRect(table->indexAt(*centre)).intersected(table->viewport()->rect());
    ASSERT_FALSE(shown.isEmpty());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
    RunEvents();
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

TEST_F(KeyedPagingTest, AClickOnTheCutOffColumnTurnsThePlayersOneStepWithTheCursorOnThePlayerClicked) {
  ClickCell(w.FlexGrid, OpenGameRow, Ann);
  ASSERT_TRUE(w.TxtPts.Visible());
  const std::string annsPick = Cell(OpenGameRow, Ann);
  const std::vector<std::string> players = ShownPlayers();
  const std::string clicked = Cell(HeaderRow, last_ + 1);

  ClickShownPart(OpenGameRow, last_ + 1);
  std::vector<std::string> turned(players.begin() + 1, players.end());
  turned.push_back(players.front());
  EXPECT_EQ(ShownPlayers(), turned) << "one step";
  EXPECT_EQ(Cell(HeaderRow, w.FlexGrid.Col()), clicked);
  EXPECT_EQ(Cell(OpenGameRow, ColumnOf("Ann")), annsPick) << "the open editor was committed where it stood";
}

}  // namespace
}  // namespace vd::test
