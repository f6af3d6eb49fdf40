#pragma once
// Whether an in-grid editor is open, and all of them hidden.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"

namespace vd {

// An in-grid editor is open: one that EndGridEdit would commit.
bool EditorOpen(const WeekGridRole& w);

// Hides every in-grid editor and the scratch lists, and the totals list's sort button when asked.
void HideEditors(WindowRoles<WeekGridRole, TotalsListRole, MailboxRole> w, bool withSortButton = true);

}  // namespace vd
