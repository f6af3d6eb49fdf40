#pragma once
// A grid column's cell as the cell texts are fitted to it: its width, the room it shows a text in, and the grid's
// font to measure with. Every writer of a column's texts fits them to this one cell.

#include "grid/week/cell_padding.h"

namespace vd {

struct WeekGridRole;

// A hidden column counts at full width. The fit measures through `w`, which must outlive it.
CellFit ColumnFit(const WeekGridRole& w, int col);

}  // namespace vd
