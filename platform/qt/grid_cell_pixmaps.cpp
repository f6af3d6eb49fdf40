#include "platform/qt/grid_cell_pixmaps.h"

#include <QHashFunctions>
#include <QPainter>
#include <QRect>
#include <cmath>

#include "platform/qt/fonts.h"

namespace vb::qt {
namespace {

bool enabled = true;

// Whole pixel ratio of a painter that draws straight onto its device: a kept pixmap lands on the same pixels.
int PlainPixelRatio(const QPainter& p) {
  const qreal ratio = p.device()->devicePixelRatio();
  if (ratio != std::floor(ratio) || ratio < 1) return 0;
  if (p.transform().type() != QTransform::TxNone || p.opacity() != 1.0) return 0;
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver) return 0;
  return static_cast<int>(ratio);
}

QPixmap Painted(const QPainter& onto, const QRect& rect, const GridCellFace& face, int ratio) {
  QPixmap pixmap(rect.size() * ratio);
  pixmap.setDevicePixelRatio(ratio);
  QPainter p(&pixmap);
  p.setRenderHints(onto.renderHints());
  DrawGridCellFace(p, QRect(QPoint(0, 0), rect.size()), face);
  return pixmap;
}

}  // namespace

void UseGridCellPixmaps(bool on) { enabled = on; }

size_t qHash(const GridCellPixmaps::Key& k, size_t seed) {
  return qHashMulti(seed, k.text, k.font, k.fore, k.back, k.line, k.alignment, k.lines, k.width, k.height,
                    k.pixelRatio, k.hints);
}

const QFont& GridCellPixmaps::Font(const FontSpec& gridFont, bool bold) {
  if (gridFont_ != gridFont) {
    pixmaps_.clear();  // its keys name the fonts replaced here
    gridFont_ = gridFont;
    plain_ = ToQFont(gridFont);
    plain_.setBold(false);
    bold_ = plain_;
    bold_.setBold(true);
  }
  return bold ? bold_ : plain_;
}

void GridCellPixmaps::Paint(QPainter& p, const QRect& rect, const GridCellFace& face) {
  const int ratio = enabled && !rect.isEmpty() ? PlainPixelRatio(p) : 0;
  if (!ratio) {
    p.save();  // the kept pixmaps leave the painter as it was; so does the straight path
    DrawGridCellFace(p, rect, face);
    return p.restore();
  }
  Key key{face.text,          face.font,    face.fore.rgb(), face.back.rgb(), face.lineColor.rgb(),
          int(face.alignment), face.lines,   rect.width(),    rect.height(),   ratio,
          int(p.renderHints())};
  if (const QPixmap* kept = pixmaps_.object(key)) return p.drawPixmap(rect.topLeft(), *kept);
  auto* painted = new QPixmap(Painted(p, rect, face, ratio));
  p.drawPixmap(rect.topLeft(), *painted);
  pixmaps_.insert(std::move(key), painted, rect.width() * rect.height() * ratio * ratio);
}

}  // namespace vb::qt
