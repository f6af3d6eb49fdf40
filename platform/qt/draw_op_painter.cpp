#include "platform/qt/draw_op_painter.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "platform/forms/constants.h"
#include "platform/qt/fonts.h"
#include "platform/qt/resources.h"

namespace vb::qt {
namespace {

// A system colour (the window text among them) is the desktop's.
QColor Ink(Color color) {
  if (color == vbWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
  if (color == vbButtonFace) return QGuiApplication::palette().color(QPalette::Button);
  const QColor c = ToQColor(color);
  return c.isValid() ? c : QColor(Qt::black);
}

QPen PenOf(const DrawOp& op) {
  QPen pen(Ink(op.color));
  pen.setWidth(std::max(1, op.drawWidth));
  return pen;
}

// The text's top at the operation's point, as the platform prints it; an opaque one over its own back colour.
void PaintText(QPainter& p, const DrawOp& op, QPointF top) {
  const QFont font = ToQFont(op.font);
  const QFontMetricsF metrics(font, p.device());
  const QString text = QString::fromStdString(op.text);
  if (op.backColor != NoColor)
    p.fillRect(QRectF(top, QSizeF(metrics.horizontalAdvance(text), metrics.height())), Ink(op.backColor));
  p.setFont(font);
  p.setPen(Ink(op.color));
  p.drawText(QPointF(top.x(), top.y() + metrics.ascent()), text);
}

void PaintOne(QPainter& p, const DrawOp& op, const QTransform& t) {
  const QPointF a = t.map(QPointF(op.x1, op.y1));
  const QPointF b = t.map(QPointF(op.x2, op.y2));
  const QRectF box = QRectF(a, b).normalized();
  p.setCompositionMode(op.drawMode == vbNotXorPen ? QPainter::RasterOp_NotSourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
  switch (op.kind) {
    case DrawOp::Kind::Text: PaintText(p, op, a); break;
    case DrawOp::Kind::Line: p.setPen(PenOf(op)); p.drawLine(a, b); break;
    case DrawOp::Kind::Box:
      if (op.fillColor != NoColor) p.fillRect(box, Ink(op.fillColor));
      p.setPen(PenOf(op));
      p.setBrush(Qt::NoBrush);
      p.drawRect(box);
      break;
    case DrawOp::Kind::FilledBox: p.fillRect(box, Ink(op.color)); break;
    case DrawOp::Kind::Picture: {
      const QPixmap picture = ResourcePixmap(op.text);
      p.drawPixmap(box, picture, QRectF(picture.rect()));
      break;
    }
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

void PaintDrawOps(QPainter& painter, const std::vector<DrawOp>& ops, const QTransform& twipsToDevice) {
  for (const DrawOp& op : ops) PaintOne(painter, op, twipsToDevice);
}

}  // namespace vb::qt
