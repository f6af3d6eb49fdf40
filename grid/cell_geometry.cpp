/*
 * Converts the current cell and a row's middle into frame and window coordinates by adding the
 * grid's offset in its frame and then the frame's offset in the window.
 */
#include "grid/cell_geometry.h"

#include "app/window/week_grid_role.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/frame.h"

namespace vd {

CellRect CurrentCellInFrame(const WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  return {g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth(), g.CellHeight()};
}

CellRect CurrentCellInWindow(const WeekGridRole& w) {
  CellRect r = CurrentCellInFrame(w);
  r.Left += w.FrmGrid.Left();
  r.Top += w.FrmGrid.Top();
  return r;
}

int RowMiddleInWindow(const WeekGridRole& w, int row) {
  const vb::FlexGrid& g = w.FlexGrid;
  // A row outside the grid falls back to the grid's top edge.
  if (row < 0 || row >= g.Rows()) return w.FrmGrid.Top() + g.Top();
  return w.FrmGrid.Top() + g.Top() + g.RowPos(row) + g.RowHeight(row) / 2;
}

}  // namespace vd
