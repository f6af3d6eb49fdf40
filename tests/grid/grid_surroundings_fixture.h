#pragma once
// The grid week of GridWeekTest with players laid out for paging: named columns from column 3 on, the week's player
// list filled, FreeColumns behind them; helpers to read the players in position order.

#include <string>
#include <vector>

#include "app/window/grid_self_move.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {

class GridSurroundingsTest : public GridWeekTest {
protected:
  // Players "P1" to "Pn" in columns 3 on, then `free` FreeColumns; the grid has exactly those columns (at least 10).
  void LayPlayers(int players, int free = 0) {
    vb::FlexGrid& g = w.FlexGrid;
    const int cols = std::max(MinGridColumns, FirstPlayerColumn + players + free);
    {
      const GridSelfMoveScope quiet(w);
      g.SetCol(0);
      g.SetCols(cols);
      for (int c = 0; c < cols; ++c) g.SetColWidth(c, StandardColumnWidth);
    }
    w.WeekPlayerList().Clear();
    for (int c = FirstPlayerColumn; c < cols; ++c) {
      const int n = c - FirstPlayerColumn + 1;
      const std::string name = n <= players ? "P" + std::to_string(n) : "";
      g.SetTextMatrix(HeaderRow, c, name);
      if (!name.empty()) w.WeekPlayerList().AddItem(name);
    }
  }
  // The headers of the player positions, "" for a FreeColumn.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c) names.push_back(w.FlexGrid.TextMatrix(HeaderRow, c));
    return names;
  }
  // The players shown whole, then the cut-off one, from position 3 on.
  std::vector<std::string> InView() const {
    std::vector<std::string> names;
    for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols() && w.FlexGrid.ColIsVisible(c); ++c)
      names.push_back(w.FlexGrid.TextMatrix(HeaderRow, c));
    return names;
  }
};

}  // namespace vd::test
