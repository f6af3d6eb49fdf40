#pragma once
// Ending the open in-grid edit: the found-cell mark cleared, the row highlight kept or dropped as the RequestWord
// asks, and the open editor committed. The RequestWord and the flag word by which the handlers tell each other
// what they are doing are the window's (app/window/mailbox_words.h).

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Commits the open editor (or finds none). Afterwards the RequestWord is "" (go on) or Refused: the editor has
// said why, keeps the focus with its text selected, and the caller must return at once. Label1_Click(0).
void EndGridEdit(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
