// Draws the picture of the Options window's " Search " tab at build time: four folders stepping down and to the
// right, one level below the other, joined by the lines of a folder tree.
// Usage: draw_folder_levels <out.png>

#include "resources/picture_program.h"

namespace {

constexpr int Width = 52;
constexpr int Height = 80;
constexpr int Levels = 4;

void Folder(QPainter& p, double x, double y) {
  p.setPen(QPen(QColor(120, 90, 20), 1.0));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(QRectF(x + 0.5, y + 3.5, 16, 11));
  p.drawRect(QRectF(x + 0.5, y + 1.5, 7, 2));
}

}  // namespace

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_folder_levels", ClearPicture(Width, Height), [](QPainter& p) {
    const double stepX = 11, stepY = 19;
    p.setPen(QPen(QColor(90, 90, 100), 1.0, Qt::DotLine));
    for (int level = 1; level < Levels; ++level) {
      const double x = 4.5 + (level - 1) * stepX, y = (level - 1) * stepY + 16;
      p.drawLine(QPointF(x, y), QPointF(x, y + stepY - 7.5));
      p.drawLine(QPointF(x, y + stepY - 7.5), QPointF(x + stepX - 4, y + stepY - 7.5));
    }
    for (int level = 0; level < Levels; ++level) Folder(p, level * stepX, level * stepY + 1);
  });
}
