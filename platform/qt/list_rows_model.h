#pragma once
// The rows a combo box's face shows, as plain texts: a whole fill is taken over as one reset, with no item objects
// to build for each cell.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <utility>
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
  // A cell's text, empty where its row has no such cell.
  const QString& Cell(int row, int column) const;

  // While on, the texts of `column` read as empty but in `shown` rows: whoever measures every row of that column
  // measures only those. Every other cell and role reads as always.
  void ShowColumnOnlyIn(int column, std::vector<int> shown);
  void ShowAll();

private:
  std::vector<QStringList> rows_;
  int columns_ = 1;
  int narrowColumn_ = -1;
  std::vector<int> narrowShown_;
};

// ShowColumnOnlyIn for as long as it lives: every row shows again when it ends, however it ends.
class ColumnShownOnlyIn {
public:
  ColumnShownOnlyIn(ListRowsModel& rows, int column, std::vector<int> shown) : rows_(rows) {
    rows.ShowColumnOnlyIn(column, std::move(shown));
  }
  ~ColumnShownOnlyIn() { rows_.ShowAll(); }
  ColumnShownOnlyIn(const ColumnShownOnlyIn&) = delete;
  ColumnShownOnlyIn& operator=(const ColumnShownOnlyIn&) = delete;

private:
  ListRowsModel& rows_;
};

}  // namespace vb::qt
