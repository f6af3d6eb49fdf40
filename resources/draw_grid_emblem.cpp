// Draws the grid emblem at build time: green columns crossed by three dark-blue bars in a black frame, the small
// picture of a week grid that flanks the printed statistics' title.
// Usage: draw_grid_emblem <out.png>

#include <QImage>
#include <QPainter>

#include "resources/picture_program.h"

namespace {

constexpr int Size = 32;

}  // namespace

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_grid_emblem", ClearPicture(Size, Size), [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(2, 2, 28, 28, Qt::white);
    for (int x = 4; x < 28; x += 6) p.fillRect(x, 3, 4, 26, QColor(0, 150, 60));
    for (int y : {8, 15, 22}) p.fillRect(3, y, 26, 3, QColor(0, 0, 128));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, 28, 28);
  });
}
