#pragma once
// What each grid cell prints on the grid printout: its text (picks and winners padded to a width in the print
// font), where it stands in its column, its weight and its colour.

#include <optional>
#include <string>

#include "output/print/print_padding.h"
#include "platform/forms/control.h"

namespace vb {
class FlexGrid;
}

namespace vd {

// Colours of the printout.
inline constexpr vb::Color PrintTitleColor = 64;
inline constexpr vb::Color PrintMaroon = 128;
inline constexpr vb::Color PrintBlack = 0;

struct PrintedCell {
  std::string Text;
  float Left = 0;               // where a text printed from its left edge starts
  std::optional<float> Centre;  // where a centred text has its middle
  bool Bold = false;
  vb::Color Color = PrintBlack;
};

// The cell (row, col) of a column whose left edge is columnLeft; a column past the grid's last prints empty cells.
// Colours are read without moving the grid's cursor. weekText is the week list's text.
PrintedCell CellToPrint(const vb::FlexGrid& grid, const std::string& weekText, int row, int col, float columnLeft,
                        PrintPadding& padding);

}  // namespace vd
