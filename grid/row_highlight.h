#pragma once
// The row labels LblHiLite(0) to LblHiLite(20) beside the grid: a game row's label highlights its row across every
// column (a second click removes it), the three header labels hide and show the game columns, and the tie-breaker
// row's label shows the disclaimer.

namespace vd {

class FrmVandreth;

// LblHiLite_Click. Under KeyboardMove a game row's label moves the highlight there without ending the edit and
// without switching it off.
void ClickRowLabel(FrmVandreth& w, int Index);
// Highlights a game row: every cell and its label in the highlight colour, the cursor in the row in the EditCell's
// column; the grid's redraw is left off.
void HighlightRow(FrmVandreth& w, int row);

// The first game row whose label carries the highlight colour, or -1.
int HighlightedRow(const FrmVandreth& w);
// The label back to the header colour, the row's cells to the grid's own, and the highlight switched off; the
// grid's redraw is left off and the cursor on the row.
void RemoveRowHighlight(FrmVandreth& w, int row);

// Moves the game-row highlight to the row without ending the edit (through the row label's click).
void KeyboardMoveStep(FrmVandreth& w, int row);

}  // namespace vd
