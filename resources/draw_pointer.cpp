// Draws the Click Winners pointer at build time: the arrow, its tip the hot spot at the top left corner, with a
// small football behind it, so a team cell under it reads as "this one wins".
// Usage: draw_pointer <out.png>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "resources/picture_program.h"

namespace {

constexpr int Size = 32;

void DrawBall(QPainter& p) {
  p.save();
  p.translate(22, 22);
  p.rotate(-35);
  p.setPen(QPen(QColor(40, 20, 10), 1.2));
  p.setBrush(QColor(150, 75, 30));
  p.drawEllipse(QPointF(0, 0), 9, 5.5);
  p.setPen(QPen(Qt::white, 1.2));
  p.drawLine(QPointF(-4, 0), QPointF(4, 0));
  for (double x : {-2.5, 0.0, 2.5}) p.drawLine(QPointF(x, -1.5), QPointF(x, 1.5));
  p.restore();
}

void DrawArrow(QPainter& p) {
  QPainterPath arrow;
  arrow.moveTo(1, 1);
  arrow.lineTo(1, 20);
  arrow.lineTo(6, 15.5);
  arrow.lineTo(9.5, 23);
  arrow.lineTo(12.5, 21.5);
  arrow.lineTo(9, 14);
  arrow.lineTo(15, 14);
  arrow.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
}

}  // namespace

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_pointer", ClearPicture(Size, Size), [](QPainter& p) {
    DrawBall(p);
    DrawArrow(p);
  });
}
