#pragma once
// The week grid's cell-enter, cell-leave and character work, which the window's FlexGrid_EnterCell,
// FlexGrid_LeaveCell and FlexGrid_KeyPress hand over.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Nothing while the program moves the cursor itself (GridSelfMove), the window is hidden or a long operation runs:
// otherwise an empty pick cell gets the default colour, a held Up or Down moves the row highlight, the entered
// cell selects its mode, and a column cut off at the grid's edge is brought into view.
// Both run at every move of the grid's cursor: they take the window's roles as they are, without a view.
void EnterGridCell(WeekGridRole& grid, MailboxRole& mailbox, const WindowRole& window);
// Leaving a cell clears the blank-pick search's mark on it.
void LeaveGridCell(WeekGridRole& grid, const WindowRole& window);
// Enter steps down (the highlight following); the search keys B, Z and X and Esc pass; other characters go.
void GridKeyPress(WindowRoles<WeekGridRole, MailboxRole> w, int& KeyAscii);

// A character typed into a number box of the grid (points, scores, guesses): digits, Backspace and Esc stay with the
// box, and the main window's search keys B, Z and X (either case) are discarded, both giving 0; any other character
// is taken from the box (KeyAscii 0) and returned, for it commits the editor.
int TakeCommitKey(int& KeyAscii);

// One row down, from the last row back to the first game row, with the selection on the new cell.
void StepDown(WeekGridRole& w);
// StepDown, the row highlight following when the new cell lies outside it.
void StepDownFollowingHighlight(WindowRoles<WeekGridRole, MailboxRole> w);

// The end of a key that committed a list editor (the pick or the winner list) on the user's behalf: Enter steps down
// from the commit's cell unless the editor stayed open; a highlighted row goes when the cursor's row holds a game;
// the cursor rests on the EditCell with the redraw on.
void FinishKeyCommit(WeekGridRole& w, int KeyAscii, bool editorOpen);

}  // namespace vd
