#pragma once
// The commands of the totals list: its buttons, its pop-up menu's view items, its drop button, a click in the
// dropped list and its keys.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/save_prompts.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Saves a changed week before a totals command (asking unless "Auto" is on); false on No or a failed save, after
// which the week store has told the user and the main window is enabled.
bool SaveBeforeTotalsCommand(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, AutoSaveCommand command);

// CmdList_Click: 0 and 1 end the edit and focus the grid, 2 pops up MnuPopList, 3 sorts by name or by points.
void TotalsButtonClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index);
// MnuList_Click: 0 the current week, 1 the year to date; the submenu titles only hide the sort button.
void TotalsViewClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index);
// MnuListP_Click: 0 every player's weeks, 2 and up one player's.
void WeekByWeekClick(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                     int Index);
// CmbTotals_DropButtonClick, also the click on the list's caption.
void TotalsDropButtonClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w);
// CmbTotals_Click: the MakeReportRow writes the report; every click leaves no row chosen.
void TotalsListClick(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w);
// CmbTotals_KeyDown: every key but Enter and Esc is swallowed.
void TotalsListKeyDown(int& KeyCode);
// CmdList_GotFocus: any other button hides the sort button.
void TotalsButtonFocused(TotalsListRole& w, int Index);
// CmdList_MouseMove: the sort button's tooltip names what a click does.
void TotalsButtonHover(TotalsListRole& w, int Index);

inline constexpr int SortButton = 3;
inline constexpr int PopupButton = 2;
inline constexpr const char* SortByNameTip = " List Alphabetically ";
inline constexpr const char* SortByPointsTip = " List by Points ";

}  // namespace vd
