// Draws the pictures of the totals list's buttons at build time, 32 x 32: "list_by_name" (A over Z, the sort
// button while the list is ranked), "list_by_points" (9 over 1, while it is in name order) and "totals_menu" (a
// list with a pop-up mark). The picture drawn is the one the output file is named for.
// Usage: draw_<name> <out.png>

#include <QFileInfo>
#include <QFont>

#include "resources/picture_program.h"

namespace {

constexpr int Size = 32;

void DrawPair(QPainter& p, const QString& top, const QString& bottom) {
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(20, 40, 110));
  p.drawText(QRectF(1, 0, 17, 16), Qt::AlignCenter, top);
  p.drawText(QRectF(1, 16, 17, 16), Qt::AlignCenter, bottom);
  // The arrow from the first to the last.
  p.setPen(QPen(QColor(150, 20, 20), 2.0));
  p.drawLine(QPointF(24, 5), QPointF(24, 26));
  p.setBrush(QColor(150, 20, 20));
  p.drawPolygon(QPolygonF({QPointF(19, 22), QPointF(29, 22), QPointF(24, 29)}));
}

void DrawMenu(QPainter& p) {
  p.setPen(QPen(QColor(20, 40, 110), 1.0));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(3.5, 3.5, 25, 25));
  p.setPen(QPen(QColor(20, 40, 110), 2.0));
  for (int y : {10, 16, 22}) p.drawLine(QPointF(8, y), QPointF(19, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 20, 20));
  p.drawPolygon(QPolygonF({QPointF(21, 13), QPointF(27, 13), QPointF(24, 19)}));
}

}  // namespace

int main(int argc, char** argv) {
  const QString name = argc == 2 ? QFileInfo(QString::fromLocal8Bit(argv[1])).baseName() : QString();
  return DrawPicture(argc, argv, "draw_totals_buttons", ClearPicture(Size, Size), [&name](QPainter& p) {
    if (name == "list_by_name") DrawPair(p, "A", "Z");
    else if (name == "list_by_points") DrawPair(p, "9", "1");
    else DrawMenu(p);
  });
}
