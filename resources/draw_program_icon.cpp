// Draws the program's icon at build time at the sizes desktops ask for, program_icon_<size>.png for 16, 24, 32, 48,
// 64, 128 and 256 pixels: a football over the yard lines of a green field. Small sizes keep only what still reads
// (no yard lines under 32 pixels, one lace stitch per side under 48).
// Usage: draw_program_icon <out-folder>

#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

#include "resources/picture_program.h"

namespace {

constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

const QColor TurfDark(22, 92, 40);
const QColor TurfLight(52, 150, 66);
const QColor Chalk(235, 245, 235);
const QColor Leather(128, 62, 26);
const QColor LeatherLight(176, 96, 44);
const QColor Seam(70, 30, 10);

// The field: a rounded square filling the picture, lit from the top.
void Field(QPainter& p, double s) {
  const QRectF field(0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s);
  QLinearGradient turf(field.topLeft(), field.bottomLeft());
  turf.setColorAt(0, TurfLight);
  turf.setColorAt(1, TurfDark);
  p.setPen(QPen(TurfDark.darker(140), s >= 32 ? s / 64 : 0.8));
  p.setBrush(turf);
  p.drawRoundedRect(field, 0.18 * s, 0.18 * s);
  if (s < 32) return;
  QColor line = Chalk;
  line.setAlpha(150);
  p.setPen(QPen(line, s / 40, Qt::SolidLine, Qt::FlatCap));
  for (double y : {0.25, 0.5, 0.75}) p.drawLine(QPointF(0.1 * s, y * s), QPointF(0.9 * s, y * s));
}

// The ball, drawn lying along the x axis about the origin, its length 2 * a and its height 2 * b.
QPainterPath BallOutline(double a, double b) {
  QPainterPath ball;
  ball.moveTo(-a, 0);
  ball.cubicTo(-a * 0.55, -b * 1.33, a * 0.55, -b * 1.33, a, 0);
  ball.cubicTo(a * 0.55, b * 1.33, -a * 0.55, b * 1.33, -a, 0);
  ball.closeSubpath();
  return ball;
}

void Ball(QPainter& p, double s) {
  const double a = 0.40 * s, b = 0.225 * s;
  p.save();
  p.translate(0.5 * s, 0.5 * s);
  p.rotate(-35);
  QRadialGradient shine(QPointF(-0.2 * a, -0.45 * b), 1.3 * a);
  shine.setColorAt(0, LeatherLight);
  shine.setColorAt(1, Leather);
  const QPainterPath outline = BallOutline(a, b);
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawPath(outline);
  const double pen = s >= 32 ? s / 36 : 1.1;
  // The stripes near the ends, on the larger sizes only, kept inside the leather.
  if (s >= 48) {
    p.save();
    p.setClipPath(outline);
    p.setPen(QPen(Chalk, pen * 1.4, Qt::SolidLine, Qt::FlatCap));
    for (double x : {-0.62 * a, 0.62 * a}) p.drawLine(QPointF(x, -b), QPointF(x, b));
    p.restore();
  }
  p.setPen(QPen(Seam, s >= 32 ? s / 48 : 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  // The laces: a seam along the top and its stitches across.
  p.setPen(QPen(Chalk, pen, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-0.32 * a, 0), QPointF(0.32 * a, 0));
  const int stitches = s >= 48 ? 4 : 2;
  for (int i = 0; i < stitches; ++i) {
    const double x = -0.24 * a + 0.48 * a * i / (stitches - 1);
    p.drawLine(QPointF(x, -0.22 * b), QPointF(x, 0.22 * b));
  }
  p.restore();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_program_icon <out-folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (int size : Sizes) {
    QImage picture = ClearPicture(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    Field(p, size);
    Ball(p, size);
    p.end();
    if (!picture.save(folder.filePath(QString("program_icon_%1.png").arg(size)), "PNG")) return 1;
  }
  return 0;
}
