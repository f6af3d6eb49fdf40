#pragma once
// The week-by-week views of the totals list: every saved week's ranking, and one player's saved weeks followed by
// his statistics.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Every saved week's ranking, cancellable with Esc when the season is large. False when Esc cancelled it: the shown
// week's ranking is then the caller's to fill instead.
[[nodiscard]] bool FillWeekByWeek(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w);
// The saved weeks and statistics of the player whose MnuListP item is at PlayerItemIndex.
void FillPlayerWeeks(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
