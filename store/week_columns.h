#pragma once
// The grid's number of columns when a week is loaded: enough for its players and for the grid's window.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"

namespace vd {

namespace weekstore {

// One past the last column the grid's window shows, plus one; the column count when it shows them all.
int ShownColumnsEnd(const WeekGridRole& w);

// `needed` columns (the game columns and the week's players) when the window shows fewer, else as many as it
// shows; columns from 7 on that lack the standard width get it with the grid column's look.
void FitColumnCount(WindowRoles<WeekGridRole, MailboxRole> w, int needed);

}  // namespace weekstore
}  // namespace vd
