#include "store/free_columns.h"

#include "app/window/main_window.h"
#include "grid/week/week_grid_layout.h"

namespace vd::weekstore {

namespace {

constexpr int WalkSteps = 19;
constexpr int KeptColumns = 15;

}  // namespace

void MoveFreeColumnsBehind(FrmVandreth& w) {
  vb::FlexGrid& g = w.FlexGrid;
  int c = FirstPlayerColumn;
  for (int step = 1; step <= WalkSteps && c < g.Cols(); ++step) {
    if (!g.TextMatrix(HeaderRow, c).empty()) {
      ++c;
    } else {
      // The same index is looked at again: it now holds the next column.
      g.SetColPosition(c, g.Cols() - 1);
      if (g.Cols() > KeptColumns && g.TextMatrix(HeaderRow, g.Cols() - 1).empty()) g.SetCols(g.Cols() - 1);
    }
    if (g.Cols() == step + 1) break;
  }
}

}  // namespace vd::weekstore
