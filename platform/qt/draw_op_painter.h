#pragma once
// Paints recorded drawing operations with a QPainter: a picture box's on the screen, a printed page on paper.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QTransform>
#include <deque>
#include <vector>

#include "platform/forms/drawing_surface.h"

class QPainter;

namespace vb::qt {

// One painter's run of operations, page after page: each font is made and measured once, and set on the painter
// only when a text needs another, for a printout paints thousands of texts in a handful of fonts.
class DrawOpPainter {
public:
  explicit DrawOpPainter(QPainter& painter);

  // twipsToDevice maps the operations' twips to the painter's device; a pen's dots are the device's pixels.
  void Paint(const std::vector<DrawOp>& ops, const QTransform& twipsToDevice);

private:
  struct Face {
    FontSpec Wanted;
    QFont Font;
    QFontMetricsF Metrics;
  };
  QColor Ink(Color color) const;
  QPen PenOf(const DrawOp& op) const;
  // The face of `font`, set on the painter.
  const Face& UseFont(const FontSpec& font);
  void PaintText(const DrawOp& op, QPointF top);
  void PaintOne(const DrawOp& op, const QTransform& t);

  QPainter& p_;
  QColor windowText_;
  QColor buttonFace_;
  std::deque<Face> faces_;  // stays where it is as faces are added
  const Face* set_ = nullptr;
};

// Paints one list of operations with a painter of its own.
void PaintDrawOps(QPainter& painter, const std::vector<DrawOp>& ops, const QTransform& twipsToDevice);

}  // namespace vb::qt
