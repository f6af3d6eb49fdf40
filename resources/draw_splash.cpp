// Draws the splash picture at build time: a floodlit pitch at night, its yard lines running into the distance, a
// goal post at the far end and a ball in the foreground. Dark enough for the splash's light captions over it.
// Usage: draw_splash <out.png>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/picture_program.h"

namespace {

// The splash window is 4830 x 3000 twips: 322 x 200 pixels, drawn at twice that and stretched over the window.
constexpr int Width = 644;
constexpr int Height = 400;

void DrawSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, Height * 0.42);
  sky.setColorAt(0, QColor(8, 14, 24));
  sky.setColorAt(1, QColor(22, 40, 46));
  p.fillRect(QRectF(0, 0, Width, Height * 0.42), sky);
  // The floodlights' glow over the far stands.
  for (double x : {Width * 0.12, Width * 0.88}) {
    QRadialGradient glow(QPointF(x, Height * 0.08), Height * 0.45);
    glow.setColorAt(0, QColor(255, 250, 220, 70));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(QRectF(0, 0, Width, Height), glow);
    p.setBrush(QColor(255, 252, 235));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, Height * 0.08), 5, 3);
  }
}

// The pitch in perspective: stripes of two greens, yard lines converging on the far end.
void DrawPitch(QPainter& p) {
  const double horizon = Height * 0.42;
  const double farLeft = Width * 0.30, farRight = Width * 0.70;
  const int stripes = 10;
  for (int i = 0; i < stripes; ++i) {
    // Stripes run across the pitch; nearer ones are deeper, as they would look.
    const double t0 = static_cast<double>(i) / stripes, t1 = static_cast<double>(i + 1) / stripes;
    const double y0 = horizon + (Height - horizon) * t0 * t0, y1 = horizon + (Height - horizon) * t1 * t1;
    const auto leftAt = [&](double y) { return farLeft - (farLeft + Width * 0.15) * (y - horizon) / (Height - horizon); };
    const auto rightAt = [&](double y) { return Width - leftAt(y); };
    QPainterPath band;
    band.moveTo(leftAt(y0), y0);
    band.lineTo(rightAt(y0), y0);
    band.lineTo(rightAt(y1), y1);
    band.lineTo(leftAt(y1), y1);
    band.closeSubpath();
    p.fillPath(band, i % 2 ? QColor(22, 74, 40) : QColor(18, 62, 34));
    p.setPen(QPen(QColor(200, 220, 200, 90), 1.0 + 2.0 * t0));
    p.drawLine(QPointF(leftAt(y0), y0), QPointF(rightAt(y0), y0));
  }
  // The side lines.
  p.setPen(QPen(QColor(220, 235, 220, 120), 2));
  p.drawLine(QPointF(farLeft, horizon), QPointF(-Width * 0.15, Height));
  p.drawLine(QPointF(farRight, horizon), QPointF(Width * 1.15, Height));
  // Darker towards the edges, so the captions in the middle stand out.
  QRadialGradient shade(QPointF(Width / 2.0, Height * 0.55), Width * 0.75);
  shade.setColorAt(0, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 150));
  p.fillRect(QRectF(0, 0, Width, Height), shade);
}

void DrawGoalPost(QPainter& p) {
  const double x = Width / 2.0, base = Height * 0.42;
  p.setPen(QPen(QColor(230, 200, 60, 90), 3, Qt::SolidLine, Qt::RoundCap));  // faint behind the title
  p.drawLine(QPointF(x, base), QPointF(x, base - 26));
  p.drawLine(QPointF(x - 28, base - 26), QPointF(x + 28, base - 26));
  p.drawLine(QPointF(x - 28, base - 26), QPointF(x - 28, base - 78));
  p.drawLine(QPointF(x + 28, base - 26), QPointF(x + 28, base - 78));
}

// A ball lying in the near right corner, its laces up, clear of the notice lines.
void DrawBall(QPainter& p) {
  p.save();
  p.translate(Width * 0.93, Height * 0.95);
  p.rotate(-24);
  p.scale(0.6, 0.6);
  p.setOpacity(0.75);
  const QRectF body(-58, -32, 116, 64);
  QPainterPath ball;
  ball.moveTo(body.left(), 0);
  ball.cubicTo(body.left() + 20, body.top() - 6, body.right() - 20, body.top() - 6, body.right(), 0);
  ball.cubicTo(body.right() - 20, body.bottom() + 6, body.left() + 20, body.bottom() + 6, body.left(), 0);
  QRadialGradient leather(QPointF(-14, -14), 80);
  leather.setColorAt(0, QColor(150, 82, 44));
  leather.setColorAt(1, QColor(70, 34, 16));
  p.setPen(QPen(QColor(40, 18, 8), 2));
  p.setBrush(leather);
  p.drawPath(ball);
  p.setPen(QPen(QColor(235, 230, 220), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-24, -2), QPointF(24, -2));
  for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(i * 10, -9), QPointF(i * 10, 5));
  p.setPen(QPen(QColor(235, 230, 220), 3));
  p.drawLine(QPointF(-46, -14), QPointF(-42, 14));
  p.drawLine(QPointF(46, -14), QPointF(42, 14));
  p.restore();
}

}  // namespace

int main(int argc, char** argv) {
  return DrawPicture(argc, argv, "draw_splash", QImage(Width, Height, QImage::Format_RGB32), [](QPainter& p) {
    DrawSky(p);
    DrawPitch(p);
    DrawGoalPost(p);
    DrawBall(p);
  });
}
