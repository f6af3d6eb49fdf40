#pragma once
// The week grid's cell-enter, cell-leave and character handlers, and the wiring of the end-edit protocol.

namespace vd {

class FrmVandreth;

// Lays out the in-grid editors (hidden) and wires the grid's cell handlers and Label1_Click(0).
void WireGridEditing(FrmVandreth& w);

void FlexGrid_EnterCell(FrmVandreth& w);
void FlexGrid_LeaveCell(FrmVandreth& w);
void FlexGrid_KeyPress(FrmVandreth& w, int& KeyAscii);

// One row down, from the last row back to the first game row, with the selection on the new cell.
void StepDown(FrmVandreth& w);

}  // namespace vd
