#pragma once
// The grid's modes: the options Set Games and Click Winners over the week-score row, the NeutralOption that stands
// for no mode, the games list that Set Games writes and offers, and the pointer of the Click Winners mode.

namespace vd {

class FrmVandreth;

// A press on a mode option (OptSelect_MouseDown), once the edit has ended: a second press ends the mode; Click
// Winners puts the cursor on its cell; Set Games takes the week's games from the schedule file while it has none,
// then writes the games list and offers it.
void PressModeOption(FrmVandreth& w, int Index);
// Set Games or Click Winners took the focus: the totals list's sort button goes. The NeutralOption's focus is
// how commands take the focus from the editors, and those commands say themselves whether the button goes.
void ModeOptionFocused(FrmVandreth& w, int Index);
// "  &Games File  ": the shown week's games list in the program registered for text files, when it is there.
void OpenGamesList(FrmVandreth& w);
// The games menu pops up beside cell (1,0), the grid's current cell.
void PopUpGamesMenu(FrmVandreth& w);
// In the Click Winners mode the pointer over a team of a game row is the Click Winners pointer; anywhere else
// over the grid it is the standard one.
void FollowGridPointer(FrmVandreth& w);

}  // namespace vd
