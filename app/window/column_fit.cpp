#include "app/window/column_fit.h"

#include <cmath>

#include "app/window/week_grid_role.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/flexgrid/flex_grid_types.h"
#include "platform/forms/services.h"

namespace vd {

namespace {

// The pixels a cell keeps clear beside its text, in twips at the screen's scale, rounded up.
int CellTextInset() {
  return static_cast<int>(std::ceil(2 * vb::flex::CellTextInsetPixels * vb::Screen.TwipsPerPixelX()));
}

}  // namespace

CellFit ColumnFit(const WeekGridRole& w, int col) {
  const int width = w.FlexGrid.ColWidth(col);
  return {[&w](const std::string& s) { return w.MeasureText(s); }, width > 0 ? width : StandardColumnWidth,
          CellTextInset()};
}

}  // namespace vd
