#pragma once
// Stand-in font measures for the grid's padding tests: fixed pitch and a simple proportional one.

#include <ostream>
#include <string>

#include "grid/week/cell_padding.h"
#include "platform/text/utf8.h"

namespace vd::test {

// Every character is `twips` wide.
inline TextMeasure FixedPitch(int twips) {
  return [twips](const std::string& text) { return twips * static_cast<int>(vb::utf8::CountChars(text)); };
}

// Blanks and punctuation narrow, capitals and digits wide, like a real sans-serif face.
inline int ProportionalWidth(char32_t c) {
  if (c == U' ') return 45;
  if (c == U'-' || c == U':' || c == U'|' || c == U'(' || c == U')') return 60;
  if (c >= U'0' && c <= U'9') return 90;
  if (c >= U'A' && c <= U'Z') return 120;
  return 85;
}

inline TextMeasure Proportional() {
  return [](const std::string& text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); i += vb::utf8::CharLength(text, i)) {
      width += ProportionalWidth(vb::utf8::DecodeAt(text, i));
    }
    return width;
  };
}

// A measure with a name, for tables of fonts.
struct NamedMeasure {
  const char* name;
  TextMeasure measure;
};
inline void PrintTo(const NamedMeasure& m, std::ostream* os) { *os << m.name; }

inline CellFit Cell(TextMeasure measure, int width = StandardColumnWidth) { return CellFit{std::move(measure), width}; }

// The text reaches the cell less the margin.
inline bool Reaches(const std::string& text, const CellFit& cell, int margin) {
  return cell.measure(text) >= cell.cellWidth - margin;
}

}  // namespace vd::test
