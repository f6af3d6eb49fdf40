#pragma once
// Values of the grid's enumerated properties, and the data a file drop hands to the grid.

#include <string>
#include <vector>

#include "platform/forms/drop_data.h"

namespace vb::flex {

// Cell and column alignment, numbered as the system's code writes them: the horizontal place in
// steps of three (left 0-2, centre 3-5, right 6-8), the vertical place within each step (top,
// centre, bottom). General (9) puts text left and numbers right, both centred vertically.
enum Alignment : int {
  AlignLeftTop = 0,
  AlignLeftCenter = 1,
  AlignLeftBottom = 2,
  AlignCenterTop = 3,
  AlignCenterCenter = 4,
  AlignCenterBottom = 5,
  AlignRightTop = 6,
  AlignRightCenter = 7,
  AlignRightBottom = 8,
  AlignGeneral = 9,
};

// Pixels a cell keeps clear between its text and its left and right edges: what a cell shows whole is its width
// less twice this.
inline constexpr int CellTextInsetPixels = 2;

// Whether Text and the Cell* setters act on the current cell only or on the whole selection.
enum class FillStyle { Single = 0, Repeat = 1 };
enum class FocusRect { None = 0, Light = 1, Heavy = 2 };
// When the selected cells are painted in the selection colours.
enum class HighLight { Never = 0, Always = 1, WithFocus = 2 };
enum class SelectionMode { Free = 0, ByRow = 1, ByColumn = 2 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class AllowUserResizing { None = 0, Columns = 1, Rows = 2, Both = 3 };
enum class OLEDropMode { None = 0, Manual = 1 };

// What a drop on the grid carries, as on any control.
using DropData = vb::DropData;

// An inclusive block of cells, rows Row1..Row2 and columns Col1..Col2 with Row1 <= Row2, Col1 <= Col2.
struct CellRange {
  int Row1 = 0, Col1 = 0, Row2 = 0, Col2 = 0;
  bool Contains(int r, int c) const { return r >= Row1 && r <= Row2 && c >= Col1 && c <= Col2; }
  bool operator==(const CellRange&) const = default;
};

}  // namespace vb::flex
