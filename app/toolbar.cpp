/*
 * Routes a toolbar click either to the menu command it mirrors or to a pop-up menu placed at the
 * button's right edge above the toolbar. Every button except Stats, Viewer and Spreadsheet first
 * passes CommandPreamble, which can refuse it. Stats and Viewer, and Spreadsheet when its item is
 * visible, reach CommandPreamble through PrepareToolsMenu instead. A disabled or hidden item shows
 * the "Not Available" pop-up MnuPopNA in its place.
 */
#include "app/toolbar.h"

#include "app/file_menu.h"
#include "app/window/main_window.h"
#include "app/tools_menu.h"
#include "app/week_command.h"
#include "grid/command_preamble.h"
#include "store/week_store.h"

namespace vd {

namespace {

// Heights in twips above the toolbar's top; the Not Available pop-up that follows a disabled Tools
// item sits lower.
constexpr float PopupAboveToolbar = 20;
constexpr float NotAvailableAboveToolbar = 10;

void NotAvailable(FrmVandreth& w, int button, float above = PopupAboveToolbar) {
  PopUpBesideToolButton(w, w.MnuPopNA, button, above);
}

void SaveWeekFromToolbar(FrmVandreth& w) {
  // Nothing is saved while no week is selected, and a week without changes only gives the grid the
  // focus.
  if (w.CmbWeek.Text().empty()) return;
  if (w.WeekDirty() == 0) {
    w.FlexGrid.SetFocus();
    return;
  }
  WeekCommand command(w);
  // If Store throws, the SetEnabled(true) below is skipped and Run enables the window again in its
  // place.
  command.Run([&] {
    w.SetEnabled(false);
    command.Store(SaveLoadMode::SaveShownWeek);
    w.SetEnabled(true);
  });
}

// Stats, Viewer and Spreadsheet: the Tools menu prepared as its title prepares it, then the item's submenu.
void PopUpToolsItem(FrmVandreth& w, int button, int item) {
  if (!PrepareToolsMenu(w)) return;
  vb::Menu& menu = w.MnuTool(item);
  if (menu.Enabled()) PopUpBesideToolButton(w, menu, button, PopupAboveToolbar);
  else NotAvailable(w, button, NotAvailableAboveToolbar);
}

void PopUpSpreadsheetItem(FrmVandreth& w) {
  if (w.MnuTool(SpreadsheetToolsItem).Visible()) return PopUpToolsItem(w, SpreadsheetButton, SpreadsheetToolsItem);
  w.NeutralOption().SetFocus();
  NotAvailable(w, SpreadsheetButton);
}

void UndoChangesOffered(FrmVandreth& w) {
  if (w.MnuFile(UndoChangesItem).Visible()) w.MnuFile_Click(UndoChangesItem);
  else NotAvailable(w, UndoChangesButton);
}

// Stats and Viewer meet CommandPreamble inside PrepareToolsMenu, so skipping it here keeps it from
// running twice for them.
bool EndsTheEditItself(int Index) { return Index == StatsButton || Index == ViewerButton || Index == SpreadsheetButton; }

}  // namespace

void ToolbarCommand(FrmVandreth& w, int Index) {
  if (!EndsTheEditItself(Index) && !CommandPreamble(w, Preamble::Toolbar)) return;
  switch (Index) {
    case NewSeasonButton:
    // The button's own index, 0 or 1, is passed on as the File menu item's index.
    case OpenSeasonButton: return w.MnuFile_Click(Index);
    case SaveButton: return SaveWeekFromToolbar(w);
    case PrintButton: return PopUpBesideToolButton(w, w.MnuPopPrint, PrintButton, PopupAboveToolbar);
    case StatsButton: return PopUpToolsItem(w, StatsButton, StatsToolsItem);
    case ViewerButton: return PopUpToolsItem(w, ViewerButton, ViewerToolsItem);
    case SpreadsheetButton: return PopUpSpreadsheetItem(w);
    case OptionsButton: return w.MnuTool_Click(OptionsToolsItem);
    case UndoChangesButton: return UndoChangesOffered(w);
    case HelpButton: return PopUpBesideToolButton(w, w.MnuHelp, HelpButton, PopupAboveToolbar);
    default: return;
  }
}

void PopUpBesideToolButton(FrmVandreth& w, vb::Menu& menu, int button, float above) {
  const vb::CommandButton& b = w.CmdTool(button);
  // Example: toolbar left 100, button left 2000 and width 400 give x = 2500; y is the toolbar's
  // top minus `above`.
  const float right = static_cast<float>(w.FrmTool.Left() + b.Left() + b.Width());
  w.PopupMenu(menu, right, static_cast<float>(w.FrmTool.Top()) - above);
}

}  // namespace vd
