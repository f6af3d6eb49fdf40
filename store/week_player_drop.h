#pragma once
// A player leaving the shown week (SaveLoadWeek mode 2): his field goes, his totals no longer count the week, and,
// when the user chooses so, he leaves the season.

namespace vd {

class FrmVandreth;

namespace weekstore {

// The player is the text of the grid's current cell (his header); the grid itself is left to the caller.
void DropPlayerFromWeek(FrmVandreth& w);

}  // namespace weekstore
}  // namespace vd
