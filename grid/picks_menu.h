#pragma once
// The picks menu of a player column (Get, View and Paste Picks, Clear Column).

namespace vd {

class FrmVandreth;

// Pops up the picks menu for the current column; BelowCell 0 at the pointer, 1 below the cell.
// Until the picks commands are in place it shows the menu as designed, with nothing prepared.
void ShowPicksMenu(FrmVandreth& w, int BelowCell);

}  // namespace vd
