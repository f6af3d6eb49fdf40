#pragma once
// The point values a player may still give a pick: 1 to the week's number of games, less those his other picks
// already carry.

#include <string>
#include <vector>

#include "grid/week/week_scoring.h"

namespace vd {

// In ascending order. `ownPoints` (the edited pick's value) always stays free; 0 and empty values use up nothing.
// The values follow the count of games, so an empty game slot in the week never shifts them.
std::vector<int> FreePointValues(const CellText& cell, int column, const std::string& ownPoints);

}  // namespace vd
