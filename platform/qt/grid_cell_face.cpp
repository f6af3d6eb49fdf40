#include "platform/qt/grid_cell_face.h"

#include <QPainter>
#include <QRect>

namespace vb::qt {

void DrawGridCellFace(QPainter& p, const QRect& rect, const GridCellFace& face) {
  p.fillRect(rect, face.back);
  p.setFont(*face.font);
  p.setPen(face.fore);
  p.drawText(rect.adjusted(2, 1, -2, -1), static_cast<int>(face.alignment) | Qt::TextSingleLine, face.text);
  if (!face.lines) return;
  p.setPen(face.lineColor);
  p.drawLine(rect.topRight(), rect.bottomRight());
  p.drawLine(rect.bottomLeft(), rect.bottomRight());
}

}  // namespace vb::qt
