#pragma once
// The tie-breaker guess editor TxtBreaker over a player's cell of the tie-breaker row: the guess commit and the box's
// keys, which the window's TxtBreaker_DblClick, TxtBreaker_KeyPress and TxtBreaker_KeyDown hand over.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The box's number, without leading zeros, into the EditCell's guess ("" removes it); a changed guess re-rates the
// standings at once. Never refuses.
void CommitGuess(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);
// Digits stay; the search keys B, Z and X go; any other key commits a changed guess, and Enter also steps the cursor
// down (from the tie-breaker row to the first game).
void GuessBoxKeyPress(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                      int& KeyAscii);
// Left and Down step the guess down, Right and Up up, by one, wrapping only between 0 and 100.
void GuessBoxKeyDown(WeekGridRole& w, int& KeyCode);

}  // namespace vd
