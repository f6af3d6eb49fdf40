#pragma once
// Growing the open season by whole weeks.

#include "app/window/mailbox_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Adds WeeksToAdd weeks behind the last week table of SeasonDb, with their WeekTotals columns.
void AddSeasonWeeks(WindowRoles<WeekStateRole, MailboxRole> w);

}  // namespace vd
