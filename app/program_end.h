#pragma once
// The closing of the main window: the question about a changed week, then the shut-down that stores the last
// season and week, marks every player as not current, restores the shown week's field order, closes the season
// database and leaves it compacted with a fresh backup copy.

namespace vd {

class FrmVandreth;

// Form_QueryUnload: the editors hidden without committing their values, the auto-scroll stopped, then a changed
// week saved (asked first unless "Auto" is on). Cancel, or a save that failed, keeps the window open and the week's
// changes in the grid.
void AskBeforeClosing(FrmVandreth& w, int& Cancel);

// Form_Unload: the shut-down, then the program's End. A failing step ends the program too, after one message that
// names the step and where the season's data is.
void CloseSeasonAtExit(FrmVandreth& w);

}  // namespace vd
