#pragma once
// A shown main window with its grid set up, and helpers to open an editor and highlight a game row.

#include <string>
#include <vector>

#include "app/window/grid_self_move.h"
#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/main_window_wiring.h"
#include "grid/week/week_grid_layout.h"
#include "tests/support/forms_fixture.h"

namespace vd::test {

// The main window wired, set up and shown as the start-up leaves it, on an empty grid.
inline void ShowWiredMainWindow(FrmVandreth& w) {
  WireMainWindow(w);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.Show();
  w.SetUpAfterShow();
}

class EditProtocolTest : public vb::test::FormsTest {
protected:
  void SetUp() override {
    ShowWiredMainWindow(w);
    w.FlexGrid.SetTextMatrix(3, VisitorColumn, "Bears");
    w.FlexGrid.SetTextMatrix(3, HomeColumn, "Lions");
    w.FlexGrid.SetTextMatrix(4, VisitorColumn, "Jets");
    w.FlexGrid.SetTextMatrix(4, HomeColumn, "Bills");
    w.FlexGrid.SetTextMatrix(HeaderRow, 3, "Amy");
    w.CommitEdit = [this](CommitKind kind) {
      commits.push_back(static_cast<int>(kind));
      if (refuse) {
        SetRequestWord(w, Refused);
        return;
      }
      SetRequestWord(w, "");
    };
  }

  // Moves the cursor as the program does, with the cell handlers standing aside.
  void MoveQuietly(int row, int col) {
    const GridSelfMoveScope quiet(w);
    w.FlexGrid.SetRow(row);
    w.FlexGrid.SetCol(col);
  }

  void HighlightRow(int row) {
    w.LblHiLite(row).SetBackColor(HighlightBackColor);
    w.OptSelect(2).SetBackColor(HighlightBackColor);
    for (int c = 0; c < w.FlexGrid.Cols(); ++c) {
      MoveQuietly(row, c);
      w.FlexGrid.SetCellBackColor(HighlightBackColor);
    }
  }

  void MarkFoundCell(int row, int col) {
    MoveQuietly(row, col);
    w.FlexGrid.SetCellBackColor(HighlightBackColor);
  }

  FrmVandreth w;
  std::vector<int> commits;
  bool refuse = false;
};

}  // namespace vd::test
