/*
 * Chooses how many fill characters a cell text gets so that it reaches the cell's width less a
 * margin, measuring each candidate through the caller's TextMeasure. PadToCellWidth tries the
 * counts in order. The rising variants share RisingCount's binary search, and PadRisingWithinCell
 * then steps back to fewer fill characters when the chosen text overflows the cell's room.
 */
#include "grid/week/cell_padding.h"

#include <algorithm>

namespace vd {

std::string PadToCellWidth(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell,
                           int margin) {
  const int target = cell.cellWidth - margin;
  std::string text;
  // With empty counts the loop never runs and the empty text is returned.
  for (int count : counts) {
    text = textFor(count);
    if (cell.measure(text) >= target) break;
  }
  return text;
}

namespace {

// The count whose text PadRisingToCellWidth takes.
int RisingCount(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell, int margin) {
  const int target = cell.cellWidth - margin;
  std::size_t low = 0, high = counts.size();  // the first that reaches lies in [low, high); high: none does
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (cell.measure(textFor(counts[middle])) >= target) high = middle;
    else low = middle + 1;
  }
  // When no count reaches the target, low ends at counts.size() and the last count is taken; both
  // callers return early on empty counts.
  return counts[std::min(low, counts.size() - 1)];
}

}  // namespace

std::string PadRisingToCellWidth(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell,
                                 int margin) {
  if (counts.empty()) return {};
  return textFor(RisingCount(counts, textFor, cell, margin));
}

std::string PadRisingWithinCell(const std::vector<int>& counts, const PaddedText& textFor, const CellFit& cell,
                                int margin, int fewest) {
  if (counts.empty()) return {};
  const int count = RisingCount(counts, textFor, cell, margin);
  std::string text = textFor(count);
  if (cell.measure(text) <= cell.Room()) return text;
  // Example: with counts 5 to 10 and count 8 chosen but too wide, it tries 7, 6 and 5, down to
  // fewest, and returns the first that fits.
  for (int fewer = count - 1; fewer >= fewest; --fewer) {
    std::string shorter = textFor(fewer);
    if (cell.measure(shorter) <= cell.Room()) return shorter;
  }
  return text;
}

std::vector<int> CountRange(int first, int last) {
  std::vector<int> counts;
  counts.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
  for (int n = first; n <= last; ++n) counts.push_back(n);
  return counts;
}

std::vector<int> CountsWithin(const std::vector<int>& counts, int fewest, int most) {
  std::vector<int> within;
  within.reserve(counts.size());
  for (int count : counts) {
    if (count >= fewest && count <= most) within.push_back(count);
  }
  // When no count is in range, the last count is clamped into fewest..most, or fewest is used if
  // counts is empty. When fewest exceeds most, fewest wins.
  if (within.empty()) within.push_back(std::max(fewest, std::min(counts.empty() ? fewest : counts.back(), most)));
  return within;
}

}  // namespace vd
