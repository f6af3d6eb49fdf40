#pragma once
// Where a grid cell's text sits: the grid's alignment codes as Qt alignments.

#include <Qt>
#include <string>

namespace vb::qt {

// Horizontal and vertical Qt alignment of a grid alignment; general puts numbers right.
Qt::Alignment ToQtAlignment(int alignment, const std::string& text);

// Whether the text, trimmed, reads as a number as QString::toDouble reads it.
bool ReadsAsNumber(const std::string& text);

}  // namespace vb::qt
