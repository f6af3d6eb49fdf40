/*
 * Holds a list's rows as string lists in a flat table model. Each change is wrapped in the reset,
 * insert, remove or data-changed signals that tell attached views. One column can be narrowed so
 * it reads empty in every row except the chosen ones.
 */
#include "platform/qt/list_rows_model.h"

#include <algorithm>
#include <utility>

namespace vb::qt {

int ListRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  // A narrowed column reads empty in every row not listed in narrowShown_; with narrowColumn_ at
  // -1 no column matches, so nothing is blanked.
  if (index.column() == narrowColumn_ &&
      std::find(narrowShown_.begin(), narrowShown_.end(), index.row()) == narrowShown_.end())
    return QString();
  return Cell(index.row(), index.column());
}

const QString& ListRowsModel::Cell(int row, int column) const {
  static const QString none;
  const QStringList& cells = rows_[static_cast<std::size_t>(row)];
  // A row may hold fewer cells than columns_; a missing cell reads as the static empty string,
  // whose reference stays valid after the call.
  return column < cells.size() ? cells[column] : none;
}

void ListRowsModel::ShowColumnOnlyIn(int column, std::vector<int> shown) {
  narrowColumn_ = column;
  narrowShown_ = std::move(shown);
}

void ListRowsModel::ShowAll() {
  narrowColumn_ = -1;
  narrowShown_.clear();
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListRowsModel::Replace(std::vector<QStringList> rows, int columns) {
  beginResetModel();
  rows_ = std::move(rows);
  columns_ = columns;
  endResetModel();
}

void ListRowsModel::InsertRow(int row, QStringList cells) {
  // row must lie in 0..rowCount() for insertion, and within the existing rows for RemoveRow and
  // SetRow; no bounds are checked.
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, std::move(cells));
  endInsertRows();
}

void ListRowsModel::RemoveRow(int row) {
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void ListRowsModel::SetRow(int row, QStringList cells) {
  // An unchanged row emits nothing, so views do not redraw for a refill with the same texts.
  if (rows_[static_cast<std::size_t>(row)] == cells) return;
  rows_[static_cast<std::size_t>(row)] = std::move(cells);
  emit dataChanged(index(row, 0), index(row, columns_ - 1));
}

}  // namespace vb::qt
