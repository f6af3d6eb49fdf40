/*
 * Flattens a list in two ways into the same row strings, so a test can compare what the Qt model
 * shows with what the list control holds.
 */
#include "tests/support/shown_list_rows.h"

#include <QAbstractItemModel>

#include "platform/forms/list_control.h"

namespace vb::test {

std::vector<std::string> ShownRows(const QAbstractItemModel& model) {
  std::vector<std::string> rows;
  for (int r = 0; r < model.rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < model.columnCount(); ++c)
      row += (c ? "|" : "") + model.index(r, c).data().toString().toStdString();
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ListRows(const vb::ListControl& list, int columns) {
  std::vector<std::string> rows;
  for (int r = 0; r < list.ListCount(); ++r) {
    std::string row;
    // Only as many columns as the caller passes are read; the list's own column count is not used.
    for (int c = 0; c < columns; ++c) row += (c ? "|" : "") + list.List(r, c).ToText();
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vb::test
