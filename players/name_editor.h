#pragma once
// Typing in the name editor TxtName: refused characters dropped, Enter commits, a name no wider than column 3
// allows (a beep otherwise), a whole selection replaced by the key typed, and a first capital.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

void NameEditorKeyPress(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
    int& KeyAscii);
void NameEditorChange(WeekGridRole& w);
// In front of the other controls over the grid; the flag word emptied.
void NameEditorGotFocus(WindowRoles<WeekGridRole, MailboxRole> w);

}  // namespace vd
