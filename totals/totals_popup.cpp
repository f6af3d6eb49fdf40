/*
 * Readies and shows the totals pop-up MnuPopList. PopUpTotalsMenu stops when the command preamble
 * or the save step declines. Otherwise it rebuilds the player items from the season's names and
 * sets the report items by the report's file and by whether its slot's program runs. It then pops
 * the menu up beside the totals list, and afterwards the grid takes focus unless a command marked
 * a report as opened.
 */
#include "totals/totals_popup.h"

#include "app/window/document_slots.h"
#include "app/window/menu_lists.h"
#include "grid/command_preamble.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/frame.h"
#include "platform/forms/menu.h"
#include "totals/report_menus.h"
#include "totals/report_names.h"
#include "totals/season_totals.h"
#include "totals/totals_commands.h"

namespace vd {
namespace {

// Item indexes: the separator in MnuListP, the separator and Reports item in MnuList, and the Make
// and View items in MnuReMake.
constexpr int PlayersSeparator = 1;
constexpr int ReportsSeparator = 3;
constexpr int ReportsItem = 4;
constexpr int MakeReportItem = 0;
constexpr int ViewReportItem = 1;
constexpr float PopupRight = 150;
constexpr float PopupAboveButton = 100;

void PreparePlayerItems(WindowRoles<WeekStateRole, MenusRole> w) {
  std::vector<std::string> names;
  try {
    // A failed read leaves names empty, so the player list is emptied and its separator hidden.
    names = SeasonPlayerNames(*w.SeasonDb);
  } catch (const std::exception&) {
    // No player items: the views of every player are still offered.
  }
  FillPlayerList(w.MnuListP, names);
  w.MnuListP(PlayersSeparator).SetVisible(!names.empty());
}

// View Report while the report's file exists; Make Report unless the report is open; an open report without its
// file leaves no Reports submenu at all.
void PrepareReportItems(WindowRoles<WeekStateRole, TotalsListRole, MenusRole, WindowHooksRole> w) {
  // The caption is reset first, so a caption set for an earlier report's file does not linger.
  vb::Menu& view = w.MnuReMake(ViewReportItem);
  view.SetCaption("View &Report");
  const std::string caption = w.TotalsListKind();
  const ReportChoice report = ReportOfCaption(caption, w.CmbWeek.Text());
  const std::optional<std::string> found = FindReportFile(w, report.FileName);
  if (found) view.SetCaption(ViewReportCaption(report, w.CmbWeek.Text(), *found));
  view.SetVisible(found.has_value());
  // All three items start visible on each pop-up; only a running program in the report's slot
  // hides any of them.
  w.MnuList(ReportsSeparator).SetVisible(true);
  w.MnuList(ReportsItem).SetVisible(true);
  w.MnuReMake(MakeReportItem).SetVisible(true);
  if (caption.empty() || !w.OLE(report.Slot).ProgramRuns()) return;
  if (view.Visible()) {
    w.MnuReMake(MakeReportItem).SetVisible(false);
  } else {
    w.MnuList(ReportsSeparator).SetVisible(false);
    w.MnuList(ReportsItem).SetVisible(false);
  }
}

}  // namespace

void PopUpTotalsMenu(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  if (!CommandPreamble(w, Preamble::ListButtons)) return;
  if (!SaveBeforeTotalsCommand(w, AutoSaveCommand::ReportsMenu)) return;
  PreparePlayerItems(w);
  PrepareReportItems(w);
  // With the frame at Left 200 and the list at Left 50, x is 400. y lies 100 above a point one
  // popup-button height above the frame's bottom.
  const float x = static_cast<float>(w.FrmGrid.Left() + w.CmbTotals.Left()) + PopupRight;
  const float y = static_cast<float>(w.FrmGrid.Top() + w.FrmGrid.Height() - (w.CmdList(PopupButton).Height())) -
                  PopupAboveButton;
  w.PopupMenu(w.MnuPopList, x, y);
  // The mark is cleared here, so it holds only for this pop-up.
  if (w.ReportOpenedMark == ReportOpened) {
    w.ReportOpenedMark.clear();
    return;
  }
  w.FlexGrid.SetFocus();
}

}  // namespace vd
