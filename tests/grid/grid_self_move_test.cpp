// The program's own cursor moves: whatever run state a step finds, it is there again when the step ends, also
// when the grid fails under the moving cursor.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/blank_pick_search.h"
#include "grid/cell_actions.h"
#include "grid/clear_column.h"
#include "grid/row_highlight.h"
#include "grid/winner_marking.h"
#include "platform/vb_error.h"
#include "tests/grid/grid_surroundings_fixture.h"

namespace vd::test {
namespace {

class GridSelfMoveTest : public GridSurroundingsTest {
protected:
  void SetUp() override {
    GridSurroundingsTest::SetUp();
    SetPlayerColumn(Amy, "Amy", {"Bears:1", "", "Rams:3", "Colts:4", "Eagles:5"});
    SetPlayerColumn(Bob, "Bob", {"Bears:1", "Jets:2", "Rams:3", "Colts:4", "Eagles:5"});
    w.FlexGrid.SetTextMatrix(FirstGameRow, WinnerColumn, "Bears");
    PutCursor(FirstGameRow, Bob);
    w.EditCol = Bob;
  }
  void PutCursor(int row, int col) {
    const GridSelfMoveScope quiet(w);
    w.FlexGrid.SetRow(row);
    w.FlexGrid.SetRowSel(row);
    w.FlexGrid.SetCol(col);
    w.FlexGrid.SetColSel(col);
  }
  // Every cursor move the grid makes from now on fails, as a failing cell of the face would.
  void FailEveryMove() {
    w.FlexGrid.RowColChange = [this] {
      ++failures;
      throw vb::VbError(7, "Out of memory");
    };
  }

  int failures = 0;
};

TEST_F(GridSelfMoveTest, AStepTheGridFailsUnderLeavesTheRunStateItFound) {
  struct Case {
    const char* Name;
    std::function<void(FrmVandreth&)> Step;
  };
  const Case steps[] = {
      {"the cursor put back on a cell", [](FrmVandreth& w) { MoveCursorTo(w, {TieBreakerRow, Amy}); }},
      {"a game row highlighted", [](FrmVandreth& w) { HighlightRow(w, FirstGameRow + 2); }},
      {"a player's column cleared", [](FrmVandreth& w) { ClearPlayerColumn(w, Amy); }},
      {"a game's picks marked against its winner", [](FrmVandreth& w) { MarkCorrectPicks(w); }},
      {"the search for a blank pick", [](FrmVandreth& w) {
         w.SearchTarget = std::string(BlankPicks);
         FindBlankPick(w);
       }},
  };
  for (const int found : {Idle, CancelRequested}) {
    for (const Case& c : steps) {
      SCOPED_TRACE(std::string(c.Name) + (found == Idle ? ", found idle" : ", found with a cancel pending"));
      PutCursor(FirstGameRow, Bob);
      failures = 0;
      FailEveryMove();
      w.RunState = found;
      try {
        c.Step(w);
      } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number, 7);
      }
      w.FlexGrid.RowColChange = nullptr;
      EXPECT_GT(failures, 0) << "the step moved no cursor";
      EXPECT_EQ(w.RunState, found);
      w.FlexGrid.SetRedraw(true);
    }
  }
}

}  // namespace
}  // namespace vd::test
