#pragma once
// The Reports menus: Make Report and View Report of the totals pop-up, and the menu bar's Reports menu, which
// offers every report of the season that exists.

#include <optional>
#include <string>

namespace vb {
class Control;
}

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The report's name as the season's Reports folder spells it, hidden files included; nothing when missing.
std::optional<std::string> FindReportFile(const WeekStateRole& w, const std::string& fileName);

// Make Report as the user asks for it: the long reports (week by week, every player's statistics) move the focus
// away and show the hourglass, also over `alsoPointed` when given, while the report is written.
void MakeShownReport(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w,
                     vb::Control* alsoPointed = nullptr);

// MnuReMake_Click: 0 Make Report, 1 View Report.
void ReportMakeClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index);
// MnuReports_Click: the entries follow the report files present now; nothing changes after a refused edit.
void PrepareReportsMenu(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w);
// MnuReport_Click: 0 the grid report, 1 the week's totals, 2 the year to date; the others open submenus.
void ReportMenuClick(WindowRoles<WeekStateRole, WindowHooksRole> w, int Index);
// MnuReWeek_Click and MnuReStats_Click: 0 every player's report, 2 and up the player's own.
void ReportWeekClick(WindowRoles<WeekStateRole, MenusRole, WindowHooksRole> w, int Index);
void ReportStatsClick(WindowRoles<WeekStateRole, MenusRole, WindowHooksRole> w, int Index);

inline constexpr const char* ReportOpened = "OLE";

}  // namespace vd
