#include "platform/forms/list_box.h"

namespace vb {

bool ListBox::Selected(int row) const {
  CheckRow(row);
  return multiSelect_ ? rows_[row].selected : row == listIndex_;
}

void ListBox::SetSelected(int row, bool on) {
  CheckRow(row);
  if (!multiSelect_) {
    if (on) SetListIndex(row);
    else if (row == listIndex_) SetListIndex(-1);
    return;
  }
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

void ListBox::CopyDesign(const Control& from) {
  ListControl::CopyDesign(from);
  if (auto* l = dynamic_cast<const ListBox*>(&from)) multiSelect_ = l->multiSelect_;
}

}  // namespace vb
