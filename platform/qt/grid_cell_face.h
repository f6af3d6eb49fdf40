#pragma once
// What one grid cell shows (its colours, font, text and lines) and how it is drawn into its rectangle.

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QPainter;
class QRect;

namespace vb::qt {

struct GridCellFace {
  QString text;
  const QFont* font = nullptr;
  QColor fore;
  QColor back;
  Qt::Alignment alignment;
  bool lines = false;  // the right and bottom grid lines, in lineColor
  QColor lineColor;
};

// Fills the cell, writes its text clipped inside a small margin, and draws its grid lines.
void DrawGridCellFace(QPainter& p, const QRect& rect, const GridCellFace& face);

}  // namespace vb::qt
