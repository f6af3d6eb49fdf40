#include "store/free_columns.h"

#include "app/window/week_grid_role.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"

namespace vd::weekstore {

namespace {

constexpr int WalkSteps = 19;
constexpr int KeptColumns = 15;

}  // namespace

void MoveFreeColumnsBehind(WeekGridRole& w) {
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
