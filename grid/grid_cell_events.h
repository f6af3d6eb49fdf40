#pragma once
// The week grid's cell-enter, cell-leave and character work, which the window's FlexGrid_EnterCell,
// FlexGrid_LeaveCell and FlexGrid_KeyPress hand over.

namespace vd {

class FrmVandreth;

// Nothing while the program moves the cursor itself (GridSelfMove), the window is hidden or a long operation runs:
// otherwise an empty pick cell gets the default colour, a held Up or Down moves the row highlight, the entered
// cell selects its mode, and a column cut off at the grid's edge is brought into view.
void EnterGridCell(FrmVandreth& w);
// Leaving a cell clears the blank-pick search's mark on it.
void LeaveGridCell(FrmVandreth& w);
// Enter steps down (the highlight following); the search keys B, Z and X and Esc pass; other characters go.
void GridKeyPress(FrmVandreth& w, int& KeyAscii);

// One row down, from the last row back to the first game row, with the selection on the new cell.
void StepDown(FrmVandreth& w);

}  // namespace vd
