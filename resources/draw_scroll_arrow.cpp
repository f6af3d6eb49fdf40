// Draws a scroll button's direction picture at build time: one dark arrow head for a step by one, two for a group,
// pointing the way the file's name says (scroll_left_one, scroll_left_group, scroll_right_one, scroll_right_group).
// Usage: draw_scroll_<direction> <out.png>

#include <QFileInfo>
#include <QPolygonF>

#include "resources/picture_program.h"

namespace {
constexpr int Width = 16, Height = 11;

void ArrowHead(QPainter& p, double tipX, bool left) {
  const double back = left ? tipX + 6.0 : tipX - 6.0;
  p.drawPolygon(QPolygonF({QPointF(tipX, Height / 2.0), QPointF(back, 0.5), QPointF(back, Height - 0.5)}));
}
}  // namespace

int main(int argc, char** argv) {
  const QString name = argc == 2 ? QFileInfo(QString::fromLocal8Bit(argv[1])).baseName() : QString();
  const bool left = name.contains("left");
  const bool group = name.contains("group");
  return DrawPicture(argc, argv, "draw_scroll_arrow", ClearPicture(Width, Height), [&](QPainter& p) {
    p.setPen(QPen(QColor(20, 30, 70), 0.8));
    p.setBrush(QColor(40, 60, 130));
    if (!group) return ArrowHead(p, left ? 4.5 : Width - 4.5, left);
    ArrowHead(p, left ? 1.5 : Width - 1.5, left);
    ArrowHead(p, left ? 8.0 : Width - 8.0, left);
  });
}
