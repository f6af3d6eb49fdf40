// Where columns and rows stand in the client area: positions, visibility, hit tests, scrolling.
#include "platform/flexgrid/flex_grid_layout.h"

#include <algorithm>

#include "platform/flexgrid/flex_grid.h"

namespace vb {

using flex::FirstShowing;
using flex::ItemAt;
using flex::MaxFirst;
using flex::Position;

// Stores the new client size, then pulls LeftCol and TopRow back inside the range the new size
// allows.
void FlexGrid::SetClientArea(int widthTwips, int heightTwips) {
  clientWidth_ = widthTwips;
  clientHeight_ = heightTwips;
  ClampScroll();
}

// Position adds the fixed widths, then the widths from leftCol_ up to c. A scrolled column left of
// leftCol_ comes out below the fixed edge: with one fixed column 500 wide, leftCol_ 3 and default
// widths, ColPos(4) is 1460 and ColPos(2) is -460.
int FlexGrid::ColPos(int c) const {
  CheckCol(c);
  return Position(c, fixedCols_, leftCol_, [this](int k) { return store_.ColWidth(k); });
}

int FlexGrid::RowPos(int r) const {
  CheckRow(r);
  return Position(r, fixedRows_, topRow_, [this](int k) { return store_.RowHeight(k); });
}

// Hidden when it has no width or is scrolled off to the left. Otherwise it is visible if it starts
// inside the client width, even when the right edge cuts it.
bool FlexGrid::ColIsVisible(int c) const {
  CheckCol(c);
  if (store_.ColWidth(c) <= 0 || (c >= fixedCols_ && c < leftCol_)) return false;
  return ColPos(c) < ClientWidth();
}

bool FlexGrid::RowIsVisible(int r) const {
  CheckRow(r);
  if (store_.RowHeight(r) <= 0 || (r >= fixedRows_ && r < topRow_)) return false;
  return RowPos(r) < ClientHeight();
}

// Hit-tests the fixed columns, then the scrolled ones from leftCol_. It returns -1 for a negative
// x or past the last column, and never returns a zero-width column.
int FlexGrid::ColAt(int xTwips) const {
  return ItemAt(xTwips, Cols(), fixedCols_, leftCol_, [this](int k) { return store_.ColWidth(k); });
}

int FlexGrid::RowAt(int yTwips) const {
  return ItemAt(yTwips, Rows(), fixedRows_, topRow_, [this](int k) { return store_.RowHeight(k); });
}

// For example, client 3000 with one fixed column 500 wide leaves 2500; with five columns of 960,
// the tail reaches 2880 at column 2, so the result is 3.
int FlexGrid::MaxLeftCol(int clientWidth) const {
  return MaxFirst(Cols(), fixedCols_, clientWidth, [this](int k) { return store_.ColWidth(k); });
}

int FlexGrid::MaxTopRow(int clientHeight) const {
  return MaxFirst(Rows(), fixedRows_, clientHeight, [this](int k) { return store_.RowHeight(k); });
}

void FlexGrid::SetLeftCol(int c) {
  CheckCol(c);
  // Notify and Scroll fire only when the clamped value differs from the current one.
  c = std::clamp(c, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
  if (c == leftCol_) return;
  leftCol_ = c;
  Notify(Property::LeftCol);
  Raise(Scroll);
}

void FlexGrid::SetTopRow(int r) {
  CheckRow(r);
  r = std::clamp(r, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  if (r == topRow_) return;
  topRow_ = r;
  Notify(Property::TopRow);
  Raise(Scroll);
}

// The same clamp as the setters, run when the client size changes; it raises no Scroll.
void FlexGrid::ClampScroll() {
  const int left = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
  const int top = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  if (left == leftCol_ && top == topRow_) return;
  leftCol_ = left;
  topRow_ = top;
  Notify(Property::LeftCol);
}

// Each axis is handled apart. An item before the first scrolled one becomes first; one cut at the
// far edge is scrolled until it ends at that edge.
void FlexGrid::ScrollIntoView(int r, int c) {
  if (c >= fixedCols_ && store_.ColWidth(c) > 0) {
    if (c < leftCol_)
      SetLeftCol(c);
    else if (ColPos(c) + store_.ColWidth(c) > ClientWidth())
      SetLeftCol(FirstShowing(c, fixedCols_, ClientWidth(), [this](int k) { return store_.ColWidth(k); }));
  }
  if (r >= fixedRows_ && store_.RowHeight(r) > 0) {
    if (r < topRow_)
      SetTopRow(r);
    else if (RowPos(r) + store_.RowHeight(r) > ClientHeight())
      SetTopRow(FirstShowing(r, fixedRows_, ClientHeight(), [this](int k) { return store_.RowHeight(k); }));
  }
}

int FlexGrid::PageRows() const {
  int n = 0;
  // Zero-height rows count too; the minimum of 1 keeps PageUp and PageDown moving.
  for (int r = topRow_; r < Rows() && RowPos(r) + store_.RowHeight(r) <= ClientHeight(); ++r) ++n;
  return std::max(1, n);
}

void FlexGrid::UserScrollTo(int leftCol, int topRow) {
  if (!AcceptsInput()) return;
  // Brings the values into index range; the setters then narrow them to the scrollable range.
  SetLeftCol(std::clamp(leftCol, 0, Cols() - 1));
  SetTopRow(std::clamp(topRow, 0, Rows() - 1));
}

}  // namespace vb
