/*
 * Paints one cell: fill, text, then the optional right and bottom grid lines.
 */
#include "platform/qt/grid_cell_face.h"

#include <QPainter>
#include <QRect>

#include "platform/flexgrid/flex_grid_types.h"

namespace vb::qt {

void DrawGridCellFace(QPainter& p, const QRect& rect, const GridCellFace& face) {
  p.fillRect(rect, face.back);
  // face.font must not be null: it is dereferenced unchecked.
  p.setFont(*face.font);
  p.setPen(face.fore);
  constexpr int inset = flex::CellTextInsetPixels;
  // TextSingleLine draws line breaks as spaces.
  p.drawText(rect.adjusted(inset, 1, -inset, -1), static_cast<int>(face.alignment) | Qt::TextSingleLine, face.text);
  if (!face.lines) return;
  p.setPen(face.lineColor);
  p.drawLine(rect.topRight(), rect.bottomRight());
  p.drawLine(rect.bottomLeft(), rect.bottomRight());
}

}  // namespace vb::qt
