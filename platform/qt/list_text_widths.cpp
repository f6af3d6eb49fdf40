/*
 * Finds the row whose text in one column is widest, reusing widths from the previous call while
 * the font stays the same.
 */
#include "platform/qt/list_text_widths.h"

#include <QFontMetrics>

#include "platform/qt/list_rows_model.h"

namespace vb::qt {

int ListTextWidths::WidestRow(const ListRowsModel& rows, int column, const QFont& font) {
  // A new font makes every remembered width useless.
  if (font != font_) {
    font_ = font;
    widths_.clear();
  }
  const QFontMetrics metrics(font_);
  // Only this list's texts are kept, so the cache never outgrows the list.
  QHash<QString, int> kept;
  kept.reserve(rows.rowCount());
  int widest = -1, widestWidth = -1;
  for (int r = 0; r < rows.rowCount(); ++r) {
    const QString& text = rows.Cell(r, column);
    auto known = kept.constFind(text);
    if (known == kept.constEnd()) {
      const auto old = widths_.constFind(text);
      known = kept.insert(text, old != widths_.constEnd() ? *old : metrics.horizontalAdvance(text));
    }
    // Strictly greater keeps the first of equal widths; starting at -1 lets row 0 win even with an
    // empty text of width 0.
    if (*known > widestWidth) {
      widest = r;
      widestWidth = *known;
    }
  }
  widths_ = std::move(kept);
  return widest;
}

}  // namespace vb::qt
