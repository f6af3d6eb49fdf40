/*
 * Routes the Tools menu's Spreadsheet items. Each workbook style is a fresh style object handed to
 * RunWorkbookFrame, Options goes through ToolsItem, and Open Spreadsheet opens the week's existing
 * workbook. PrepareSpreadsheetMenu sets the enabling, caption and visibility of these items.
 */
#include "output/workbook/workbook_commands.h"

#include "app/window/menus_role.h"
#include "app/window/product_title.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_helpers.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/week/grid_cells.h"
#include "grid/week/week_grid_layout.h"
#include "grid/week/week_scoring.h"
#include "output/workbook/grid_style_sheet.h"
#include "output/workbook/player_sheet.h"
#include "output/workbook/workbook_files.h"
#include "output/workbook/workbook_frame.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/shell/document_slot.h"
#include "platform/text/strings.h"
#include "platform/vb_error.h"

namespace vd {

namespace {
constexpr int SpreadsheetToolItem = 3;
constexpr int OptionsToolItem = 5;
// Item 1 of the Spreadsheet submenu, shown and hidden together with Open Spreadsheet.
constexpr int SpreadSeparator = 1;
}  // namespace

void CreateGridStyleSpreadsheet(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w) {
  GridStyleSheet style;
  RunWorkbookFrame(w, style);
}

void CreatePlayerSheetSpreadsheet(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, WindowRole, WindowHooksRole> w) {
  PlayerSheet style;
  RunWorkbookFrame(w, style);
}

void OpenSheetOptions(WindowRoles<MenusRole, WindowHooksRole> w) {
  // The caption is "&Options" only while ToolsItem runs, and "&Options..." again after it returns.
  w.MnuSStyle(SheetOptionsItem).SetCaption("&Options");
  w.ToolsItem(OptionsToolItem);
  w.MnuSStyle(SheetOptionsItem).SetCaption("&Options...");
}

void MnuSStyle_Click(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MenusRole, WindowRole, WindowHooksRole> w, int Index) {
  // Any other index, such as 2, does nothing.
  switch (Index) {
    case GridStyleItem: return CreateGridStyleSpreadsheet(w);
    case PlayerSheetStyleItem: return CreatePlayerSheetSpreadsheet(w);
    case SheetOptionsItem: return OpenSheetOptions(w);
  }
}

void MnuSpread_Click(WindowRoles<WeekStateRole, WindowHooksRole> w, int Index) {
  if (Index == OpenSpreadsheetItem) OpenSpreadsheet(w);
}

void OpenSpreadsheet(WindowRoles<WeekStateRole, WindowHooksRole> w) {
  vb::Screen.SetMousePointer(vb::vbHourglass);
  // Only a visible picks-files window drops its topmost state, and it gets it back only when
  // opening fails.
  vb::Form* picks = w.PicksFilesWindow && w.PicksFilesWindow->Visible() ? w.PicksFilesWindow : nullptr;
  if (picks) DropTopmost(*picks);
  try {
    // ExistingWeekWorkbook takes the first found, in the order .xls, .xlsx, .xlsm; with none,
    // nothing opens and no message shows.
    if (const std::optional<std::string> file = ExistingWeekWorkbook(w)) vb::OpenDocument(*file);
  } catch (const vb::VbError& e) {
    // The pointer goes back to default before the message box, and again after the try on every
    // path.
    vb::Screen.SetMousePointer(vb::vbDefault);
    vb::MsgBox(std::to_string(e.Number) + "  " + e.Description + "\n\nUnable to open " + w.CmbWeek.Text() +
                   " Spreadsheet.  A file with the same name may already be opened.",
               vb::vbExclamation, ProductTitle);
    if (picks) KeepTopmost(*picks);
  }
  vb::Screen.SetMousePointer(vb::vbDefault);
}

void PrepareSpreadsheetMenu(WindowRoles<WeekGridRole, WeekStateRole, MenusRole> w) {
  const vb::FlexGrid& g = w.FlexGrid;
  const CellText cell = GridCells(g);
  w.MnuTool(SpreadsheetToolItem).SetEnabled(WeekHasGamesAndPlayer(cell));
  w.MnuSpread(CreateSpreadsheetItem).SetCaption("&" + vb::Trim(w.CmbWeek.Text()) + "  Spreadsheet");
  // The folder is listed anew each time the menu is prepared.
  const bool saved = ExistingWeekWorkbook(w).has_value();
  w.MnuSpread(SpreadSeparator).SetVisible(saved);
  w.MnuSpread(OpenSpreadsheetItem).SetVisible(saved);
}

}  // namespace vd
