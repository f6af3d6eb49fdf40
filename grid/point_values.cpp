/*
 * Lists the values 1 to the week's game count that the column's other picks have not used.
 */
#include "grid/point_values.h"

#include <algorithm>

#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"

namespace vd {

std::vector<int> FreePointValues(const CellText& cell, int column, const std::string& ownPoints) {
  std::vector<int> free;
  const int games = WeekGameCount(cell);
  for (int value = 1; value <= games; ++value) free.push_back(value);
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    const std::string pick = cell(row, column);
    if (pick.empty()) continue;
    const std::string points = PickPoints(pick);
    // Example: 5 games, picks at 2 and 4, and ownPoints "4" give 1, 3, 4, 5.
    if (points.empty() || points == "0" || points == ownPoints) continue;
    const auto used = std::find(free.begin(), free.end(), PickValue(pick));
    if (used != free.end()) free.erase(used);
  }
  return free;
}

}  // namespace vd
