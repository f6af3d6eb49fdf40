#pragma once
// The row labels LblHiLite(0) to LblHiLite(20) beside the grid: a game row's label highlights its row across every
// column (a second click removes it), the three header labels hide and show the game columns, and the tie-breaker
// row's label shows the disclaimer.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// LblHiLite_Click. Under KeyboardMove a game row's label moves the highlight there without ending the edit and
// without switching it off.
void ClickRowLabel(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index);
// Highlights a game row: every cell and its label in the highlight colour, the cursor in the row in the EditCell's
// column; the grid's redraw is left off.
void HighlightRow(WeekGridRole& w, int row);

// The first game row whose label carries the highlight colour, or -1.
int HighlightedRow(const WeekGridRole& w);
// The label back to the header colour, the row's cells to the grid's own, and the highlight switched off; the
// grid's redraw is left off and the cursor on the row.
void RemoveRowHighlight(WeekGridRole& w, int row);

// Moves the game-row highlight to the row without ending the edit (through the row label's click).
void KeyboardMoveStep(WindowRoles<WeekGridRole, MailboxRole> w, int row);

}  // namespace vd
