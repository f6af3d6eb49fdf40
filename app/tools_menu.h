#pragma once
// The Tools menu as its title opens it: the Stats items offered by the saved weeks, the players' statistics
// items rebuilt in name order; and the toolbar's Stats button, which pops up that submenu.

namespace vd {

class FrmVandreth;

inline constexpr int StatsToolButton = 4;

// MnuTools_Click: the end of the edit, then "&Stats" for a season with saved weeks and a Teams table,
// "S&eason..." for two such players or more, and one Players item per season player. False when the edit was
// refused: the items stay as they were.
bool PrepareToolsMenu(FrmVandreth& w);

// The Tools title's preparation, then the "&Stats" submenu when it is enabled, else "Not Available"; nothing
// after a refused edit.
void PopUpStatsMenu(FrmVandreth& w);

}  // namespace vd
