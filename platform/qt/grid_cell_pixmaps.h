#pragma once
// The grid's painted cells kept as pixmaps, so a repaint of cells that did not change is a copy of their pixels
// rather than a fresh layout of their texts.

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <optional>

#include "platform/forms/control.h"
#include "platform/qt/grid_cell_face.h"

class QPainter;
class QRect;

namespace vb::qt {

class GridCellPixmaps {
public:
  // The grid's font, plain or bold, for a cell face; a new grid font empties the cache.
  const QFont& Font(const FontSpec& gridFont, bool bold);
  // Paints the face as DrawGridCellFace does, from a kept pixmap where the painter allows it.
  void Paint(QPainter& p, const QRect& rect, const GridCellFace& face);

  struct Key {
    QString text;
    const QFont* font;
    QRgb fore, back, line;
    int alignment;
    bool lines;
    int width, height, pixelRatio, hints;
    bool operator==(const Key&) const = default;
  };

private:
  std::optional<FontSpec> gridFont_;
  QFont plain_, bold_;
  QCache<Key, QPixmap> pixmaps_{4 * 1024 * 1024};  // in pixels: a few screens full of cells
};

size_t qHash(const GridCellPixmaps::Key& key, size_t seed = 0);

// Off, every cell is drawn afresh: the straight path the kept pixels are compared with.
void UseGridCellPixmaps(bool on);

}  // namespace vb::qt
