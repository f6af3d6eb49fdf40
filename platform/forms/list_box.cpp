/*
 * Keeps a list's selection in one of two ways: a single chosen row in listIndex_, or, with
 * multi-select, a mark on each row plus the focus row in listIndex_. UserSelect turns a gesture
 * into a full set of marks and hands them to SetSelection, which stores them and raises one Click
 * on any change.
 */
#include "platform/forms/list_box.h"

#include <algorithm>

namespace vb {

bool ListBox::Selected(int row) const {
  CheckRow(row);
  // Without multi-select, only the chosen row counts as selected.
  return multiSelect_ ? rows_[row].selected : row == listIndex_;
}

void ListBox::SetSelected(int row, bool on) {
  CheckRow(row);
  if (!multiSelect_) {
    if (on) SetListIndex(row);
    else if (row == listIndex_) SetListIndex(-1);
    return;
  }
  // The focus moves to the row even when its mark stays, and then no Click is raised.
  listIndex_ = row;
  if (rows_[row].selected == on) return;
  rows_[row].selected = on;
  Changed(Property::Selected);
  RaiseClick();
}

int ListBox::SelCount() const {
  if (!multiSelect_) return listIndex_ >= 0 ? 1 : 0;
  int n = 0;
  for (const auto& r : rows_) n += r.selected ? 1 : 0;
  return n;
}

void ListBox::SetSelection(const std::vector<bool>& marks, int focus) {
  // Without multi-select the marks are ignored; only the focus row is chosen.
  if (!multiSelect_) return SetListIndex(focus);
  // An out-of-range focus becomes -1; rows past the end of marks are unselected.
  if (focus < -1 || focus >= ListCount()) focus = -1;
  bool changed = focus != listIndex_;
  for (int r = 0; r < ListCount(); ++r) {
    const bool on = r < static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(r)];
    changed = changed || rows_[r].selected != on;
    rows_[r].selected = on;
  }
  listIndex_ = focus;
  if (!changed) return;
  Changed(Property::Selected);
  RaiseClick();
}

void ListBox::UserSelect(int row, SelectGesture gesture) {
  CheckRow(row);
  if (!multiSelect_) return SetListIndex(row);
  std::vector<bool> marks(static_cast<std::size_t>(ListCount()));
  for (int r = 0; r < ListCount(); ++r) marks[static_cast<std::size_t>(r)] = rows_[r].selected;
  switch (gesture) {
    case SelectGesture::Only:
      std::fill(marks.begin(), marks.end(), false);
      marks[static_cast<std::size_t>(row)] = true;
      break;
    case SelectGesture::Toggle: marks[static_cast<std::size_t>(row)] = !marks[static_cast<std::size_t>(row)]; break;
    case SelectGesture::FocusOnly: break;
    case SelectGesture::Range: {
      // Clamped for a list that has shrunk: anchor 5 in a 3-row list starts the range at row 2.
      const int from = std::clamp(anchor_, 0, ListCount() - 1);
      std::fill(marks.begin(), marks.end(), false);
      for (int r = std::min(from, row); r <= std::max(from, row); ++r) marks[static_cast<std::size_t>(r)] = true;
      break;
    }
  }
  // Range and FocusOnly keep the anchor, so repeated Shift gestures extend from the same row.
  if (gesture == SelectGesture::Only || gesture == SelectGesture::Toggle) anchor_ = row;
  SetSelection(marks, row);
}

void ListBox::CopyDesign(const Control& from) {
  ListControl::CopyDesign(from);
  if (auto* l = dynamic_cast<const ListBox*>(&from)) multiSelect_ = l->multiSelect_;
}

}  // namespace vb
