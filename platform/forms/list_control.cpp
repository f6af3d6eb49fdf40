/*
 * Keeps a list's rows (each a vector of cells plus item data) and the selected row, and reports
 * row edits to whatever watches the control. Insertions, removals, cell sets and Clear all pass
 * through RowsChanged, which records the change in lastRowChange_ and signals Property::List.
 * While a RowsHold is open, the record becomes a single all-rows change and the one signal waits
 * until the last hold ends. AddItem and RemoveItem shift listIndex_ so it keeps naming the same
 * row. Subclasses hear of selection moves and clears through SelectionMoved and ItemsCleared.
 */
#include "platform/forms/list_control.h"

#include <sstream>

#include "platform/c_numbers.h"
#include "platform/text/search.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

void ListControl::CheckRow(int row) const {
  if (row < 0 || row >= ListCount()) Raise(ErrInvalidArrayIndex);
}

std::string ListControl::List(int row) const {
  // Unlike the two-argument form, an out-of-range row gives "" instead of raising, and so does a
  // row that has no cells.
  if (row < 0 || row >= ListCount()) return "";
  const auto& cells = rows_[row].cells;
  return cells.empty() ? "" : cells[0].ToText();
}

void ListControl::SetList(int row, const std::string& text) { SetList(row, 0, Variant(text)); }

Variant ListControl::List(int row, int col) const {
  CheckRow(row);
  const auto& cells = rows_[row].cells;
  // The row is checked, but the column is not: a negative column or one past the row's cells gives
  // an empty Variant.
  return col >= 0 && col < static_cast<int>(cells.size()) ? cells[col] : Variant();
}

void ListControl::SetList(int row, int col, const Variant& value) {
  CheckRow(row);
  if (col < 0) Raise(ErrInvalidArrayIndex);
  auto& cells = rows_[row].cells;
  // Writing past the last cell grows the row, with default Variants in between; for example, a
  // one-cell row set at column 3 becomes four cells.
  if (col >= static_cast<int>(cells.size())) cells.resize(col + 1);
  cells[col] = value;
  RowsChanged(RowChange::CellSet, row);
}

void ListControl::RowsChanged(RowChange::Kind kind, int row) {
  // While held, any detailed change is replaced by AllRows, so the single signal at the end makes
  // a view refill every row.
  if (rowsHeld_ > 0) {
    lastRowChange_ = {RowChange::AllRows, -1};
    changedWhileHeld_ = true;
    return;
  }
  lastRowChange_ = {kind, row};
  Changed(Property::List);
}

ListControl::RowsHold::RowsHold(ListControl& list) : list_(list) { ++list_.rowsHeld_; }

ListControl::RowsHold::~RowsHold() {
  // Only the outermost hold fires, and only if a change happened inside it; lastRowChange_ stays
  // AllRows for that signal.
  if (--list_.rowsHeld_ > 0 || !list_.changedWhileHeld_) return;
  list_.changedWhileHeld_ = false;
  list_.Changed(Property::List);
}

int ListControl::SortedPosition(const std::string& text) const {
  int i = 0;
  while (i < ListCount() && StrComp(List(i), text, vbTextCompare) <= 0) ++i;
  return i;
}

void ListControl::AddItem(const std::string& text, int index) {
  // -1 and 0..ListCount() are accepted; an explicit index is used as given even when Sorted.
  if (index < -1 || index > ListCount()) Raise(ErrInvalidCall);
  int at = index >= 0 ? index : (sorted_ ? SortedPosition(text) : ListCount());
  rows_.insert(rows_.begin() + at, Row{{Variant(text)}, 0, false});
  // A selection at or after the new row moves down one, so ListIndex still names the same row (2
  // becomes 3 after an insert at 1); -1 is never shifted.
  if (listIndex_ >= at) ++listIndex_;
  newIndex_ = at;
  RowsChanged(RowChange::Inserted, at);
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) Raise(ErrInvalidCall);
  rows_.erase(rows_.begin() + index);
  // Removing the selected row clears the selection without raising Click; a selection after the
  // removed row moves up one (4 becomes 3 after removing 1).
  const bool chosen = listIndex_ == index;
  if (chosen) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  if (chosen) SelectionMoved();
  RowsChanged(RowChange::Removed, index);
}

void ListControl::Clear() {
  rows_.clear();
  // TopIndex and NewIndex are reset too; ItemsCleared runs before the all-rows change is reported.
  listIndex_ = -1;
  topIndex_ = 0;
  newIndex_ = -1;
  ItemsCleared();
  RowsChanged(RowChange::AllRows, -1);
}

void ListControl::SetListIndex(int index) {
  // -1 deselects. Re-setting the current row returns early, so no Click is raised; otherwise
  // SelectionMoved runs before the ListIndex signal and Click.
  if (index < -1 || index >= ListCount()) Raise(ErrInvalidPropertyValue);
  if (index == listIndex_) return;
  listIndex_ = index;
  SelectionMoved();
  Changed(Property::ListIndex);
  RaiseClick();
}

std::int32_t ListControl::ItemData(int row) const {
  CheckRow(row);
  return rows_[row].data;
}

void ListControl::SetItemData(int row, std::int32_t value) {
  CheckRow(row);
  // Item data is not a row change, so no List signal follows.
  rows_[row].data = value;
}

void ListControl::SetTopIndex(int row) {
  // 0 is accepted on an empty list; otherwise it must be an existing row.
  if (row < 0 || (row >= ListCount() && row > 0)) Raise(ErrInvalidPropertyValue);
  SetProperty(topIndex_, row, Property::TopIndex);
}

void ListControl::SetColumnCount(int n) {
  if (n < 1) Raise(ErrInvalidPropertyValue);
  SetProperty(columnCount_, n, Property::ColumnCount);
}

void ListControl::SetColumnWidths(const std::vector<double>& points) {
  SetProperty(columnWidths_, points, Property::ColumnWidths);
}

// Each part is a number and an optional unit; a part without a number leaves that column's width open.
void ListControl::SetColumnWidths(const std::string& widths) {
  std::vector<double> points;
  std::stringstream parts(widths);
  std::string part;
  // std::getline yields no empty part after a trailing ';', but an empty middle part yields -1.
  while (std::getline(parts, part, ';')) {
    char* end = nullptr;
    // end marks where the number stops; the rest of the part is read as the unit.
    double v = ReadCDouble(part.c_str(), &end);
    std::string unit(end);
    unit.erase(0, unit.find_first_not_of(' '));
    // Units are matched by prefix and turned into points: 2.54 cm gives 72 and 1 in gives 72.
    // "pt", any other text or no unit leaves the number as points.
    if (unit.rfind("cm", 0) == 0) v *= 72.0 / 2.54;
    else if (unit.rfind("in", 0) == 0) v *= 72.0;
    // When no number was read, -1 marks an open width; for example, "100 pt;;1 in" gives {100, -1,
    // 72}.
    points.push_back(end == part.c_str() ? -1.0 : v);
  }
  SetColumnWidths(points);
}

// Copies only design settings; rows, selection and item data are not copied, and nothing
// list-specific is copied when from is another kind of control.
void ListControl::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* l = dynamic_cast<const ListControl*>(&from)) {
    sorted_ = l->sorted_;
    columnCount_ = l->columnCount_;
    columnWidths_ = l->columnWidths_;
  }
}

}  // namespace vb
