#pragma once
// What list boxes and combo boxes share: rows of one or more columns, item data, the selected row, sorting.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/events.h"
#include "platform/variant.h"

namespace vb {

class ListControl : public Control, public StandardEvents {
public:
  ListControl(Form& owner, std::string name, int index = -1)
      : Control(owner, std::move(name), index, WindowBackColor) {}

  int ListCount() const { return static_cast<int>(rows_.size()); }
  // The text of a row's first column; "" outside the list, as the platform gives.
  std::string List(int row) const;
  void SetList(int row, const std::string& text);
  // A cell of a multi-column list; Null while the cell was never given a value.
  Variant List(int row, int col) const;
  void SetList(int row, int col, const Variant& value);

  // Adds a row with its first column; -1 appends (or, when Sorted, inserts in order).
  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int NewIndex() const { return newIndex_; }

  // -1 for none. Setting a different row raises Click, as the user's choice does.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);

  std::int32_t ItemData(int row) const;
  void SetItemData(int row, std::int32_t value);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool on) { SetProperty(sorted_, on, Property::Sorted); }
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int row);

  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int n);
  // Column widths in points; a column without a width shares the rest of the list's width.
  const std::vector<double>& ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(const std::vector<double>& points);
  // The platform's form: "100 pt;50 pt" (also in cm, in, or bare points).
  void SetColumnWidths(const std::string& widths);

  // What the last change of the rows did, so that a view can follow it row by row rather than refill: a row
  // inserted or removed, one of its cells set, or every row at once.
  struct RowChange {
    enum Kind { Inserted, Removed, CellSet, AllRows };
    Kind kind = AllRows;
    int row = -1;
  };
  const RowChange& LastRowChange() const { return lastRowChange_; }

  // While a fill holds the rows, the face hears of none of their changes; when the last hold ends it hears of every
  // row at once, so a view takes the whole fill over in one pass.
  class RowsHold {
  public:
    explicit RowsHold(ListControl& list);
    ~RowsHold();
    RowsHold(const RowsHold&) = delete;
    RowsHold& operator=(const RowsHold&) = delete;

  private:
    ListControl& list_;
  };

  bool CanFocus() const override { return true; }
  void CopyDesign(const Control& from) override;

protected:
  struct Row {
    std::vector<Variant> cells;
    std::int32_t data = 0;
    bool selected = false;
  };
  void CheckRow(int row) const;
  // Called when the selected row changed (before Click) or was removed; combo boxes take the row's text here.
  virtual void SelectionMoved() {}
  // Called by Clear once every row is gone.
  virtual void ItemsCleared() {}
  std::vector<Row> rows_;
  int listIndex_ = -1;

private:
  int SortedPosition(const std::string& text) const;
  void RowsChanged(RowChange::Kind kind, int row);
  RowChange lastRowChange_;
  int rowsHeld_ = 0;
  bool changedWhileHeld_ = false;
  int newIndex_ = -1;
  bool sorted_ = false;
  int topIndex_ = 0;
  int columnCount_ = 1;
  std::vector<double> columnWidths_;
};

}  // namespace vb
