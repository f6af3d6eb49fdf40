// Draws the picks files window's help-list button picture at build time: a white question mark on a blue disc.
// Usage: draw_question_mark <out.png>

#include <QFont>

#include "resources/picture_program.h"

namespace {
constexpr int Size = 16;
}

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_question_mark", ClearPicture(Size, Size), [](QPainter& p) {
    p.setPen(QPen(QColor(20, 50, 110), 1.0));
    p.setBrush(QColor(50, 100, 190));
    p.drawEllipse(QRectF(0.5, 0.5, Size - 1.0, Size - 1.0));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, Size, Size), Qt::AlignCenter, "?");
  });
}
