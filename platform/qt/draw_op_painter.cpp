/*
 * Replays recorded drawing operations on a QPainter. Paint sets the painter back to plain
 * source-over drawing, then hands each operation and the twips-to-device transform to PaintOne.
 * PaintOne maps the two corner points, switches to a not-xor raster operation for the inverting
 * draw mode, and restores normal drawing after that one operation. Colours go through Ink, which
 * swaps in the system colours read at construction. Texts go through UseFont, which keeps every
 * font made so far in faces_ and remembers in set_ which one the painter holds.
 */
#include "platform/qt/draw_op_painter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "platform/forms/constants.h"
#include "platform/qt/fonts.h"
#include "platform/qt/resources.h"

namespace vb::qt {

// The system colours (the window text among them) are the desktop's as the painting starts.
DrawOpPainter::DrawOpPainter(QPainter& painter)
    : p_(painter),
      windowText_(QGuiApplication::palette().color(QPalette::WindowText)),
      buttonFace_(QGuiApplication::palette().color(QPalette::Button)) {}

// The two system colours come from the palette read when the painter was built, not from ToQColor;
// any other colour ToQColor cannot make valid is drawn black.
QColor DrawOpPainter::Ink(Color color) const {
  if (color == vbWindowText) return windowText_;
  if (color == vbButtonFace) return buttonFace_;
  const QColor c = ToQColor(color);
  return c.isValid() ? c : QColor(Qt::black);
}

QPen DrawOpPainter::PenOf(const DrawOp& op) const {
  QPen pen(Ink(op.color));
  // A drawWidth of zero or less still draws a one-pixel line.
  pen.setWidth(std::max(1, op.drawWidth));
  return pen;
}

// A painter's font is made anew for its device at every setFont, and its glyphs looked up anew at the next text.
const DrawOpPainter::Face& DrawOpPainter::UseFont(const FontSpec& font) {
  // set_ points into faces_, a deque whose elements stay put as new faces are appended, so the
  // pointer remains good; a run of texts in one font costs a comparison and no setFont.
  if (set_ && set_->Wanted == font) return *set_;
  auto face = std::find_if(faces_.begin(), faces_.end(), [&font](const Face& f) { return f.Wanted == font; });
  if (face == faces_.end()) {
    const QFont made = ToQFont(font);
    // The metrics are measured against the painter's own device, so widths and heights match what
    // is drawn there.
    face = faces_.insert(faces_.end(), Face{font, made, QFontMetricsF(made, p_.device())});
  }
  p_.setFont(face->Font);
  set_ = &*face;
  return *set_;
}

// The text's top at the operation's point, as the platform prints it; an opaque one over its own back colour.
void DrawOpPainter::PaintText(const DrawOp& op, QPointF top) {
  const QString text = QString::fromStdString(op.text);
  const Face& face = UseFont(op.font);
  if (op.backColor != NoColor)
    p_.fillRect(QRectF(top, QSizeF(face.Metrics.horizontalAdvance(text), face.Metrics.height())), Ink(op.backColor));
  p_.setPen(Ink(op.color));
  // drawText places the baseline, so the top point is moved down by the ascent.
  p_.drawText(QPointF(top.x(), top.y() + face.Metrics.ascent()), text);
}

void DrawOpPainter::PaintOne(const DrawOp& op, const QTransform& t) {
  const QPointF a = t.map(QPointF(op.x1, op.y1));
  const QPointF b = t.map(QPointF(op.x2, op.y2));
  // Normalized so that corners given in either order, such as x2 < x1, give the same box.
  const QRectF box = QRectF(a, b).normalized();
  const bool inverting = op.drawMode == vbNotXorPen;
  // The raster operation is set before this operation draws anything and put back to source-over
  // after it, so only this operation inverts.
  if (inverting) p_.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  switch (op.kind) {
    case DrawOp::Kind::Text: PaintText(op, a); break;
    case DrawOp::Kind::Line: p_.setPen(PenOf(op)); p_.drawLine(a, b); break;
    case DrawOp::Kind::Box:
      if (op.fillColor != NoColor) p_.fillRect(box, Ink(op.fillColor));
      p_.setPen(PenOf(op));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(box);
      break;
    case DrawOp::Kind::FilledBox: p_.fillRect(box, Ink(op.color)); break;
    case DrawOp::Kind::Picture: {
      // For a picture the operation's text names the resource; the whole pixmap is scaled into the
      // box.
      const QPixmap picture = ResourcePixmap(op.text);
      p_.drawPixmap(box, picture, QRectF(picture.rect()));
      break;
    }
  }
  if (inverting) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DrawOpPainter::Paint(const std::vector<DrawOp>& ops, const QTransform& twipsToDevice) {
  // Starts from source-over so no mode left on the painter carries into the first operation.
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (const DrawOp& op : ops) PaintOne(op, twipsToDevice);
}

void PaintDrawOps(QPainter& painter, const std::vector<DrawOp>& ops, const QTransform& twipsToDevice) {
  // A temporary painter: its font cache lasts for this one list of operations only.
  DrawOpPainter(painter).Paint(ops, twipsToDevice);
}

}  // namespace vb::qt
