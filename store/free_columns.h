#pragma once
// Free player columns (an empty header) moved behind the named ones, and those beyond 15 columns given up.

namespace vd {

struct WeekGridRole;

namespace weekstore {

// Walks the grid from column 3 for at most 19 steps: a free column goes to the last position, and the last column
// goes when it is free while the grid has more than 15; the walk never reads past the last column.
void MoveFreeColumnsBehind(WeekGridRole& w);

}  // namespace weekstore
}  // namespace vd
