// Draws the toolbar's ten button pictures at build time, 16 x 16 pixels each on a clear ground, named by their
// button: tool_new, tool_open, tool_save, tool_print, tool_stats, tool_viewer, tool_sheet, tool_options,
// tool_undo and tool_help.
// Usage: draw_toolbar <out-folder>

#include <QDir>
#include <QPainterPath>
#include <cmath>
#include <map>

#include "resources/picture_program.h"

namespace {

constexpr int Size = 16;
const QColor Ink(40, 40, 50);
const QColor Paper(250, 250, 245);

// A page with its top right corner cut 4 pixels in each way, and the two lines draw the fold.
// Edges at .5 put the 1-pixel pen on whole pixels, as in the other pictures.
void Page(QPainter& p, const QRectF& r) {
  QPainterPath page;
  page.moveTo(r.left(), r.top());
  page.lineTo(r.right() - 4, r.top());
  page.lineTo(r.right(), r.top() + 4);
  page.lineTo(r.right(), r.bottom());
  page.lineTo(r.left(), r.bottom());
  page.closeSubpath();
  p.setPen(QPen(Ink, 1.0));
  p.setBrush(Paper);
  p.drawPath(page);
  p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
  p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// The page sits left so the gold plus, centred at 12,12 and 6 long each way, can stand over its
// lower right corner and the edge beyond.
void NewSeason(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 10, 13));
  p.setPen(QPen(QColor(200, 150, 20), 1.6));
  p.drawLine(QPointF(12, 9), QPointF(12, 15));
  p.drawLine(QPointF(9, 12), QPointF(15, 12));
}

// The folder's body and tab come first. The slanted lighter flap goes over them, its top running
// from 3.5 to 15.5 and its bottom from 1.5 to 12.5.
void OpenSeason(QPainter& p) {
  p.setPen(QPen(QColor(120, 90, 20), 1.0));
  p.setBrush(QColor(230, 190, 80));
  p.drawRect(QRectF(1.5, 4.5, 11, 9));
  p.drawRect(QRectF(1.5, 3.5, 5, 2));
  QPainterPath flap;
  flap.moveTo(3.5, 7.5);
  flap.lineTo(15.5, 7.5);
  flap.lineTo(12.5, 13.5);
  flap.lineTo(1.5, 13.5);
  flap.closeSubpath();
  p.setBrush(QColor(250, 215, 110));
  p.drawPath(flap);
}

void Save(QPainter& p) {
  p.setPen(QPen(QColor(20, 40, 90), 1.0));
  p.setBrush(QColor(60, 90, 170));
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  p.setBrush(Paper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void Print(QPainter& p) {
  p.setPen(QPen(Ink, 1.0));
  p.setBrush(Paper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(150, 150, 160));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
  p.setBrush(Paper);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.setPen(QPen(QColor(60, 170, 60), 1.0));
  p.drawPoint(QPointF(12.5, 8.5));
}

// Bars 3 wide start 4 apart at x 2.5, 6.5 and 10.5 and stand on the base line at y 14.5. Each top
// is 14.5 less its height, so the middle one, 11 high, reaches y 3.5.
void Stats(QPainter& p) {
  p.setPen(QPen(Ink, 1.0));
  p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
  const QColor bars[] = {QColor(190, 60, 50), QColor(60, 140, 60), QColor(50, 90, 180)};
  const double heights[] = {6, 11, 8};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bars[i]);
    p.drawRect(QRectF(2.5 + i * 4, 14.5 - heights[i], 3, heights[i]));
  }
}

void Viewer(QPainter& p) {
  QPainterPath eye;
  eye.moveTo(1, 8);
  eye.quadTo(8, 1, 15, 8);
  eye.quadTo(8, 15, 1, 8);
  p.setPen(QPen(Ink, 1.0));
  p.setBrush(Paper);
  p.drawPath(eye);
  p.setBrush(QColor(50, 110, 170));
  p.drawEllipse(QPointF(8, 8), 3, 3);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(8, 8), 1.2, 1.2);
}

void Sheet(QPainter& p) {
  p.setPen(QPen(QColor(30, 90, 40), 1.0));
  p.setBrush(Paper);
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  p.setBrush(QColor(70, 150, 80));
  p.drawRect(QRectF(1.5, 2.5, 13, 3));
  for (double x : {5.5, 10.0}) p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
  for (double y : {8.5, 11.0}) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
}

// Sixteen corners, one each 22.5 degrees, alternate between radius 7 and 5.2, giving eight points.
// With the odd-even fill, the centre circle added to the same path is a hole.
void Options(QPainter& p) {
  QPainterPath gear;
  const QPointF c(8, 8);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const double r = (i % 2 == 0) ? 7.0 : 5.2;
    const QPointF at(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    // The first corner starts the path; each later one extends it.
    i == 0 ? gear.moveTo(at) : gear.lineTo(at);
  }
  gear.closeSubpath();
  gear.addEllipse(c, 2.2, 2.2);
  gear.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(QColor(60, 60, 70), 0.8));
  p.setBrush(QColor(140, 140, 155));
  p.drawPath(gear);
}

// The arc bends clockwise from 4,6 round to 5,13; the filled head, its tip at 1,6, points left
// from the arc's start.
void Undo(QPainter& p) {
  QPainterPath arc;
  arc.moveTo(4, 6);
  arc.cubicTo(9, 2, 15, 5, 14, 10);
  arc.cubicTo(13, 14, 8, 15, 5, 13);
  p.setPen(QPen(QColor(40, 90, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  QPainterPath head;
  head.moveTo(1, 6);
  head.lineTo(6.5, 2);
  head.lineTo(6.5, 9.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 170));
  p.drawPath(head);
}

// Help shares the question mark disc with the picks files window's button picture.
void Help(QPainter& p) { DrawQuestionMarkDisc(p, Size); }

// Keys are the output file names less .png. std::map walks them in name order, so files are
// written alphabetically, not in toolbar order.
const std::map<QString, void (*)(QPainter&)> Pictures = {
    {"tool_new", NewSeason}, {"tool_open", OpenSeason},  {"tool_save", Save},       {"tool_print", Print},
    {"tool_stats", Stats},   {"tool_viewer", Viewer},    {"tool_sheet", Sheet},     {"tool_options", Options},
    {"tool_undo", Undo},     {"tool_help", Help}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_toolbar <out-folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const auto& [name, draw] : Pictures) {
    QImage picture = ClearPicture(Size, Size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    // The first failed save ends the run with 1; pictures written before it stay in the folder.
    if (!picture.save(folder.filePath(name + ".png"), "PNG")) return 1;
  }
  return 0;
}
