#pragma once
// The Tools menu's Spreadsheet commands: the two workbook styles, the Sheet tab of the Options window, Open
// Spreadsheet, and what the Spreadsheet submenu shows when the Tools menu opens.

#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

enum SheetStyleItem { GridStyleItem = 0, PlayerSheetStyleItem = 1, SheetOptionsItem = 3 };
enum SpreadItem { CreateSpreadsheetItem = 0, OpenSpreadsheetItem = 2 };

// MnuSStyle_Click: 0 the grid style, 1 the player sheet, 3 the Options window on its Sheet tab.
void MnuSStyle_Click(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MenusRole, WindowRole, WindowHooksRole> w, int Index);
// MnuSpread_Click: only 2, Open Spreadsheet, acts.
void MnuSpread_Click(WindowRoles<WeekStateRole, WindowHooksRole> w, int Index);

void CreateGridStyleSpreadsheet(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w);
void CreatePlayerSheetSpreadsheet(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w);
// SheetTabRequest: the Options window opens on its Sheet tab.
void OpenSheetOptions(WindowRoles<MenusRole, WindowHooksRole> w);
// The week's workbook opened in the program registered for it; nothing when there is none.
void OpenSpreadsheet(WindowRoles<WeekStateRole, WindowHooksRole> w);

// The Tools title's Spreadsheet step: the item enabled while the week has games and a player, the submenu's
// caption named after the week, and Open Spreadsheet offered while the week's workbook exists.
void PrepareSpreadsheetMenu(WindowRoles<WeekGridRole, WeekStateRole, MenusRole> w);

}  // namespace vd
