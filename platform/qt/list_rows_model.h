#pragma once
// The rows a combo box's face shows, as plain texts: a whole fill is taken over as one reset, with no item objects
// to build for each cell.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

namespace vb::qt {

class ListRowsModel : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Every row at once, each with `columns` cells.
  void Replace(std::vector<QStringList> rows, int columns);
  void InsertRow(int row, QStringList cells);
  void RemoveRow(int row);
  void SetRow(int row, QStringList cells);

private:
  std::vector<QStringList> rows_;
  int columns_ = 1;
};

}  // namespace vb::qt
