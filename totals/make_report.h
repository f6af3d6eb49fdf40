#pragma once
// MakeReport: the report file of the view the totals list shows, chosen by its caption.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Writes the shown view's report into the season's Reports folder; every failure is silent and leaves the old
// report (or none), and the main window enabled.
void MakeReport(WindowRoles<WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w);

// "<week> | Players: <n>", the kind line of the shown week's reports: n counts the fields of the week's table
// besides Row, Visitor, Home and Winner.
std::string ShownWeekKindLine(WeekStateRole& w);

}  // namespace vd
