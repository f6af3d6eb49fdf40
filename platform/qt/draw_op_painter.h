#pragma once
// Paints recorded drawing operations with a QPainter: a picture box's on the screen, a printed page on paper.

#include <QTransform>
#include <vector>

#include "platform/forms/drawing_surface.h"

class QPainter;

namespace vb::qt {

// twipsToDevice maps the operations' twips to the painter's device; a pen's dots are the device's pixels.
void PaintDrawOps(QPainter& painter, const std::vector<DrawOp>& ops, const QTransform& twipsToDevice);

}  // namespace vb::qt
