#pragma once
// The search for the next blank pick, the next pick without a point value, or either (the keys B, Z and X and the
// CommandBox codes): the player columns are searched as a ring from the cursor on, the find is brought into view,
// marked and ticked, or a message says there is none.

#include <string_view>

namespace vd {

class FrmVandreth;

// SearchTarget values.
inline constexpr std::string_view BlankPicks = "";
inline constexpr std::string_view ZeroPointPicks = "0";
inline constexpr std::string_view BlankOrZeroPicks = " 0";

// Searches for the window's SearchTarget; any other value searches for BlankOrZeroPicks.
void FindBlankPick(FrmVandreth& w);

// A FoundCellMark is the one cell left in the highlight colour by the search while no row is highlighted; it goes
// back to its row's own colour.
bool IsFoundCellMark(const FrmVandreth& w, int row, int col);
// Clears a FoundCellMark on the grid's current cell.
void ClearFoundCellMark(FrmVandreth& w);

}  // namespace vd
