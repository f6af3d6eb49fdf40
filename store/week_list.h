#pragma once
// The week list CmbWeek following the season's number of weeks.

#include "app/window/mailbox_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The list holds weeks 1 to `weeks`; the selection stays at its index when the list still has it, else it is the
// first week. The reselection runs under the WeekChangeGuard, so the list's handler does not take it for the user's.
void RebuildWeekList(WindowRoles<WeekStateRole, MailboxRole> w, int weeks);
// Selects a week of the list under the WeekChangeGuard, so that no week switch runs.
void SelectWeekQuietly(WindowRoles<WeekStateRole, MailboxRole> w, int index);

}  // namespace vd
