#pragma once
// The Tools menu as its title opens it: the Viewer and Spreadsheet items offered for a week with games and players,
// captioned by the week; the Stats items offered by the saved weeks, the players' statistics items rebuilt in name
// order.

namespace vd {

class FrmVandreth;

// The items of MnuTool.
enum ToolsMenuItem { StatsToolsItem = 0, ViewerToolsItem = 2, SpreadsheetToolsItem = 3, OptionsToolsItem = 5 };

// MnuTools_Click: the end of the edit, then the items prepared. False when the edit was refused: the items stay as
// they were.
bool PrepareToolsMenu(FrmVandreth& w);

}  // namespace vd
