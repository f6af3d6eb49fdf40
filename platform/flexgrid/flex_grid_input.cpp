// What the user does to the grid: mouse, keys, drops. Every entry point does nothing while the
// grid is disabled, as a disabled window receives no input.
#include <algorithm>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"

namespace vb {
bool FlexGrid::AcceptsInput() const { return EffectivelyEnabled() && Parent().Enabled(); }

void FlexGrid::UserMouseDown(int row, int col, int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  SetMouseCell(row, col);
  mouseDownLeft_ = button == vbLeftButton;
  // A left press on a scrollable cell makes it current before the handler runs.
  if (mouseDownLeft_ && row >= fixedRows_ && col >= fixedCols_ && row < Rows() && col < Cols()) {
    if (shift & vbShiftMask) {
      SetSelectionEnd(row, col);
    } else {
      MoveCursor(row, col, true);
      if (row_ == row && col_ == col) ScrollIntoView(row, col);
    }
  }
  if (MouseDown) MouseDown(button, shift, x, y);
}

void FlexGrid::UserMouseUp(int row, int col, int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  SetMouseCell(row, col);
  if (MouseUp) MouseUp(button, shift, x, y);
  const bool click = mouseDownLeft_ && button == vbLeftButton;
  mouseDownLeft_ = false;
  if (click) Raise(Click);
}

void FlexGrid::UserMouseMove(int row, int col, int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  SetMouseCell(row, col);
  if (MouseMove) MouseMove(button, shift, x, y);
}

void FlexGrid::UserDblClick(int row, int col) {
  if (!AcceptsInput()) return;
  SetMouseCell(row, col);
  Raise(DblClick);
}

void FlexGrid::UserClick(int row, int col, int shift) {
  UserMouseDown(row, col, vbLeftButton, shift);
  UserMouseUp(row, col, vbLeftButton, shift);
}

// The window's key preview hears each key first, as for every control of the window; what it leaves of the key
// (KeyCode or KeyAscii set to 0) is what the grid gets.
void FlexGrid::UserKeyDown(int keyCode, int shift) {
  if (!AcceptsInput()) return;
  if (Parent().KeyPreview() && Parent().KeyDown) Parent().KeyDown(keyCode, shift);
  if (!AcceptsInput()) return;
  // The key stays down while its handlers and the move it causes run; the cell events can ask for it.
  const int outer = keyDown_;
  keyDown_ = keyCode;
  if (KeyDown && keyCode != 0) KeyDown(keyCode, shift);
  if (keyCode != 0) MoveByKey(keyCode, shift);
  keyDown_ = outer;
}

void FlexGrid::UserKeyPress(int keyAscii) {
  if (!AcceptsInput()) return;
  if (Parent().KeyPreview() && Parent().KeyPress) Parent().KeyPress(keyAscii);
  if (KeyPress && keyAscii != 0 && AcceptsInput()) KeyPress(keyAscii);
}

void FlexGrid::UserKeyUp(int keyCode, int shift) {
  if (!AcceptsInput()) return;
  if (Parent().KeyPreview() && Parent().KeyUp) Parent().KeyUp(keyCode, shift);
  if (KeyUp && keyCode != 0 && AcceptsInput()) KeyUp(keyCode, shift);
}

void FlexGrid::UserDragOver(float x, float y) {
  if (!AcceptsInput() || oleDropMode_ == flex::OLEDropMode::None) return;
  if (OLEDragOver) OLEDragOver(x, y);
}

void FlexGrid::UserDrop(flex::DropData& data, int button, int shift, float x, float y) {
  if (!AcceptsInput() || oleDropMode_ == flex::OLEDropMode::None) return;
  if (OLEDragDrop) OLEDragDrop(data, button, shift, x, y);
}

// The next column from `from` in direction `step` that is scrollable and has a width; `from`
// itself when there is none.
int FlexGrid::NextShownCol(int from, int step) const {
  for (int c = from + step; c >= fixedCols_ && c < Cols(); c += step)
    if (store_.ColWidth(c) > 0) return c;
  return from;
}

int FlexGrid::NextShownRow(int from, int step) const {
  for (int r = from + step; r >= fixedRows_ && r < Rows(); r += step)
    if (store_.RowHeight(r) > 0) return r;
  return from;
}

// The grid's own handling of a navigation key; false for any other key.
bool FlexGrid::MoveByKey(int keyCode, int shift) {
  const bool extend = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  // Shift moves the selection's far corner; otherwise the cursor moves and the selection follows.
  int r = extend ? rowSel_ : row_;
  int c = extend ? colSel_ : col_;
  switch (keyCode) {
    case vbKeyLeft: c = NextShownCol(c, -1); break;
    case vbKeyRight: c = NextShownCol(c, +1); break;
    case vbKeyUp: r = NextShownRow(r, -1); break;
    case vbKeyDown: r = NextShownRow(r, +1); break;
    case vbKeyHome:
      c = NextShownCol(fixedCols_ - 1, +1);
      if (ctrl) r = NextShownRow(fixedRows_ - 1, +1);
      break;
    case vbKeyEnd:
      c = NextShownCol(Cols(), -1);
      if (ctrl) r = NextShownRow(Rows(), -1);
      break;
    case vbKeyPageUp:
    case vbKeyPageDown: {
      const int step = keyCode == vbKeyPageDown ? 1 : -1;
      for (int n = PageRows(); n > 0; --n) r = NextShownRow(r, step);
      break;
    }
    default: return false;
  }
  // A fixed cell is never entered from the keyboard (NextShown* returned a fixed `from`).
  if (r < fixedRows_ || c < fixedCols_ || c >= Cols() || r >= Rows()) return true;
  if (extend) {
    SetSelectionEnd(r, c);
  } else {
    MoveCursor(r, c, true);
    if (row_ == r && col_ == c) ScrollIntoView(r, c);
  }
  return true;
}

}  // namespace vb
