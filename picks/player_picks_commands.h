#pragma once
// One player's picks commands: the picks menu of a player column (Get, View and Paste Picks) and the picks files
// window's request through ChkPicks (one file for the chosen player, or many files through the batch).

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The picks menu's items.
enum PicksMenuItem { GetPicksItem = 2, ViewPicksItem = 3, PastePicksItem = 4, ClearColumnItem = 6 };

// The longest clipboard text that is parsed, in characters.
inline constexpr long PastedTextLimit = 10000;

// MnuPicks_Click for the items 2 to 4; any error ends the command without a message.
void PicksMenuCommand(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
                      int Index);
// ChkPicks_Click: 1 reads the window's selected file for its chosen player, 2 the batch; the box ends at 0.
void PicksRequestChanged(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
