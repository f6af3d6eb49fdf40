#pragma once
// Fitting a cell text to its cell: grow it until it fills the cell less a margin, measured in the grid's font.

#include <functional>
#include <string>
#include <vector>

#include "grid/week/week_grid_layout.h"

namespace vd {

// Rendered width of a text in twips, in the grid's cell font.
using TextMeasure = std::function<int(const std::string&)>;

// The cell a text is fitted to.
struct CellFit {
  TextMeasure measure;
  int cellWidth = StandardColumnWidth;
  int inset = 0;  // twips the cell keeps clear beside its text, both sides together
  int Room() const { return cellWidth - inset; }  // the widest text the cell shows whole
};

// Builds the candidate text that has `count` fill characters.
using PaddedText = std::function<std::string(int count)>;

// Tries the counts in order and takes the first text at least cellWidth - margin wide; the last one when none is.
std::string PadToCellWidth(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell,
                           int margin);

// The same for counts that rise, each text wider than the one before: the first that reaches is found by halving,
// about five measures where a cell's padding tries up to 26.
std::string PadRisingToCellWidth(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell,
                                 int margin);

// The same, but never a text wider than the cell's room while one of fewer fill characters fits: from a text too
// wide, steps back one count at a time, down to `fewest`, to the first that fits; when none does, the text stays.
std::string PadRisingWithinCell(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell,
                                int margin, int fewest);

// first, first + 1, ..., last.
std::vector<int> CountRange(int first, int last);

// The counts from `fewest` to `most`, in their order. When none is, the one nearest to them, `fewest` winning
// over `most`.
std::vector<int> CountsWithin(const std::vector<int>& counts, int fewest, int most);

}  // namespace vd
