#pragma once
// Where the grid's current cell lies: in the grid's frame (where the in-grid editors live) and in the main window
// (where pop-up menus are placed), in twips.

#include "grid/week/cell_padding.h"

namespace vd {

struct WeekGridRole;

struct CellRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The current cell within the grid's frame.
CellRect CurrentCellInFrame(const WeekGridRole& w);
// The current cell within the main window.
CellRect CurrentCellInWindow(const WeekGridRole& w);
// The middle of a grid row within the main window: where the pointer is when it pressed that row.
int RowMiddleInWindow(const WeekGridRole& w, int row);

}  // namespace vd
