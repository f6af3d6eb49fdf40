// Draws the About box's OK picture at build time: a green check mark on a clear ground, small enough to sit beside
// the button's caption.
// Usage: draw_check_mark <out.png>

#include <QPainterPath>

#include "resources/picture_program.h"

namespace {
constexpr int Size = 16;
}

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_check_mark", ClearPicture(Size, Size), [](QPainter& p) {
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(20, 60, 20), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(60, 170, 60), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
  });
}
