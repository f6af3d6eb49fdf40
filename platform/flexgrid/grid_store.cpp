/*
 * Holds cells column by column. Resize gives each column as many cells as there are rows and adds
 * unset (-1) row heights. MoveCol rotates whole Column records, so a column's width, alignment and
 * cells move together.
 */
#include "platform/flexgrid/grid_store.h"

#include <algorithm>

namespace vb::flex {

GridStore::GridStore(int rows, int cols) : rows_(0) { Resize(rows, cols); }

void GridStore::Resize(int rows, int cols) {
  cols_.resize(static_cast<std::size_t>(cols));
  for (Column& col : cols_) col.Cells.resize(static_cast<std::size_t>(rows));
  rowHeights_.resize(static_cast<std::size_t>(rows), -1);
  rows_ = rows;
}

void GridStore::MoveCol(int from, int to) {
  if (from == to) return;
  auto first = cols_.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

}  // namespace vb::flex
