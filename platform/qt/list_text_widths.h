#pragma once
// The widths of texts in one font, each text measured once however often a list with it drops down.

#include <QFont>
#include <QHash>
#include <QString>

namespace vb::qt {

class ListRowsModel;

class ListTextWidths {
public:
  // The row of `rows` whose text in `column` is the widest in `font`, the first of equals; -1 without rows.
  int WidestRow(const ListRowsModel& rows, int column, const QFont& font);

private:
  QFont font_;
  QHash<QString, int> widths_;  // the texts of the last list measured
};

}  // namespace vb::qt
