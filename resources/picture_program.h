#pragma once
// What the build's drawing programs share: their one argument (the picture file to write), the painter they draw
// with, and the PNG they save.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

// Draws on `picture` with antialiasing and saves it where the one argument says; 2 on a wrong call, 1 when the
// file could not be written.
inline int DrawPicture(int argc, char** argv, const char* program, QImage picture,
                       const std::function<void(QPainter&)>& draw) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.png>\n", program);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

// A picture of the size on a clear ground.
inline QImage ClearPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  return picture;
}

// A white question mark on a blue disc filling a square picture: the help pictures.
inline void DrawQuestionMarkDisc(QPainter& p, int size) {
  p.setPen(QPen(QColor(20, 50, 110), 1.0));
  p.setBrush(QColor(50, 100, 190));
  p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
  QFont font("DejaVu Sans");
  font.setPixelSize(size * 3 / 4);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, "?");
}
