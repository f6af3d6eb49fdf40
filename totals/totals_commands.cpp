/*
 * Handles the totals list's commands on the main window. Most commands first pass CommandPreamble
 * and return if it refuses. They then refill the list through the totals fill or
 * FillTotalsListByName. Focus and drop-down moves go through OwnMove, which sets the OwnDropDown
 * request word around the move and clears it afterwards. The sort button's picture records the
 * order shown: CmdList(0)'s picture means points, CmdList(1)'s means name order. RepairTail keeps
 * the MakeReportRow in step with whether the report's program runs.
 */
#include "totals/totals_commands.h"

#include "app/window/document_slots.h"
#include "app/window/mailbox_words.h"
#include "app/window/long_operation.h"
#include "app/window/totals_list_fill.h"
#include "grid/command_preamble.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "store/week_store.h"
#include "totals/report_menus.h"
#include "totals/report_names.h"
#include "totals/totals_by_name.h"
#include "totals/totals_list.h"
#include "totals/totals_popup.h"
#include "totals/totals_rows.h"

namespace vd {
namespace {

constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
// MnuListP items from index 2 on are single players; index 1 is not handled.
constexpr int FirstPlayerItem = 2;

// Case-insensitive against the caption made from the week shown now, so a caption made for another
// week does not match.
bool ShowsWeekTotals(WindowRoles<WeekStateRole, TotalsListRole> w) {
  return vb::SameText(w.TotalsListKind(), WeekTotalsCaption(w.CmbWeek.Text()));
}
bool ShowsYearToDate(const TotalsListRole& w) { return vb::SameText(w.TotalsListKind(), YearToDateCaption); }

bool SortShowsRanking(const TotalsListRole& w) { return w.CmdList(SortButton).Picture() == w.CmdList(0).Picture(); }

// The view the fill writes back into kind is not used here.
void Refill(WeekStateRole& w) {
  TotalsListKindValue kind{};
  w.totals().FillTotalsList(kind);
}

// Drops the list down, or moves the focus, as the command's own doing: the drop-button command ignores it.
template <class Move>
void OwnMove(MailboxRole& w, Move move) {
  SetRequestWord(w, OwnDropDown);
  move();
  SetRequestWord(w, "");
}

void SortByNameOrPoints(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  if (!CommandPreamble(w, Preamble::ListButtons)) return;
  // Points are shown now, so this click switches to name order.
  if (SortShowsRanking(w)) {
    vb::Screen.SetMousePointer(vb::vbHourglass);
    OwnMove(w, [&] { w.CmbTotals.SetFocus(); });
    // Only the two ranked views have a by-name order.
    if (ShowsWeekTotals(w) || ShowsYearToDate(w)) {
      TotalsListKindValue kind =
          ShowsWeekTotals(w) ? TotalsListKindValue::CurrentWeekTotals : TotalsListKindValue::YearToDateTotals;
      FillTotalsListByName(w, kind);
    }
    // The picture turns to name order even when the view had no by-name fill.
    w.CmdList(SortButton).SetPicture(w.CmdList(1).Picture());
    vb::Screen.SetMousePointer(vb::vbDefault);
  } else {
    OwnMove(w, [&] { w.CmbTotals.SetFocus(); });
    // The full refill also sets the sort button's picture back to CmdList(0)'s.
    if (ShowsWeekTotals(w) || ShowsYearToDate(w)) Refill(w);
    w.CmdList(SortButton).SetPicture(w.CmdList(0).Picture());
  }
  OwnMove(w, [&] { w.CmbTotals.DropDownList(); });
  w.CmdList(SortButton).SetVisible(true);
}

// The list's tail to the report's state again: the MakeReportRow goes while the report is open, and comes back
// (with two leading blanks) once it is closed.
void RepairTail(WindowRoles<WeekStateRole, TotalsListRole, WindowHooksRole> w) {
  // An empty caption counts as an open report. In a list ending blank, MakeReportRow, blank, the
  // report row is at count - 2. Removing it and the blank above it leaves one closing blank, as
  // the fill leaves while the report is open.
  vb::ComboBox& list = w.CmbTotals;
  const std::string caption = w.TotalsListKind();
  const bool open = caption.empty() || w.OLE(ReportOfCaption(caption, w.CmbWeek.Text()).Slot).ProgramRuns();
  const int rowButOne = list.ListCount() - 2;
  const bool hasReportRow = IsMakeReportCell(list.List(rowButOne, 1));
  if (open && hasReportRow) {
    list.RemoveItem(rowButOne);
    list.RemoveItem(rowButOne - 1);
  } else if (!open && !hasReportRow) {
    AppendRow(list, MakeReportRow(false));
    AppendRow(list, BlankListRow());
  }
}

}  // namespace

bool SaveBeforeTotalsCommand(WindowRoles<WeekGridRole, WeekStateRole, WindowRole> w, AutoSaveCommand command) {
  try {
    return AutoSavePrompt(w, command, ShownWeekSaver(w));
  } catch (const std::exception&) {
    // The week store has told the user; the window is enabled again and the command ends.
    return false;
  }
}

void TotalsButtonClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index) {
  switch (Index) {
    case PopupButton: return PopUpTotalsMenu(w);
    case SortButton: return SortByNameOrPoints(w);
    default:
      // Buttons 0 and 1 only end the edit and move focus to the grid.
      if (CommandPreamble(w, Preamble::ListButtons)) w.FlexGrid.SetFocus();
  }
}

void TotalsViewClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index) {
  // The menu's first items stand in the views' order.
  const auto kind = static_cast<TotalsListKindValue>(Index);
  const bool view = kind == TotalsListKindValue::CurrentWeekTotals || kind == TotalsListKindValue::YearToDateTotals;
  if (!CommandPreamble(w, view ? Preamble::TotalsViewFirst : Preamble::TotalsViewOther)) return;
  if (!view) {
    // Items other than the two ranked views only hide the sort button.
    w.CmdList(SortButton).SetVisible(false);
    return;
  }
  w.SetTotalsListKind(kind == TotalsListKindValue::CurrentWeekTotals ? WeekTotalsCaption(w.CmbWeek.Text()) : "Year to Date");
  Refill(w);
  // Only a list of more than three rows gets the sort button.
  if (w.CmbTotals.ListCount() > 3) w.CmdList(SortButton).SetVisible(true);
  // A list of fewer than two rows is not dropped.
  if (w.CmbTotals.ListCount() < 2) return;
  OwnMove(w, [&] { w.CmbTotals.DropDownList(); });
}

void WeekByWeekClick(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole> w,
                     int Index) {
  // Index 1 and items that do not exist return with nothing changed.
  if (Index == 0) {
    w.SetTotalsListKind(WeekByWeekCaption);
  } else if (Index >= FirstPlayerItem && w.MnuListP.Exists(Index)) {
    w.SetTotalsListKind(std::string(WeekByWeekCaption) + ": " + w.MnuListP(Index).Caption());
    w.PlayerItemIndex = Index;
  } else {
    return;
  }
  // The window stays disabled through the pause and the fill.
  w.SetEnabled(false);
  vb::Pause(StepPauseSeconds);
  Refill(w);
  w.SetEnabled(true);
  if (w.CmbTotals.ListCount() > 1)
    OwnMove(w, [&] {
      // After Esc the shown week's totals stand in the list, not dropped.
      if (w.RunState == Idle) w.CmbTotals.DropDownList();
    });
  // Reset only after the fill, which may leave CancelRequested pending when it falls back to the
  // current week.
  w.RunState = Idle;
}

void TotalsDropButtonClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w) {
  if (!CommandPreamble(w, Preamble::TotalsDropButton)) return;
  if (w.WeekDirty()) {
    vb::Pause(StepPauseSeconds);
    // A No or a failed save ends the command before the list is touched.
    if (!SaveBeforeTotalsCommand(w, AutoSaveCommand::ReportsList)) return;
    vb::Screen.SetMousePointer(vb::vbDefault);
  }
  // For a list with player rows, the sort button shows only for the ranked views, and the tail is
  // matched to the report state.
  if (w.CmbTotals.ListCount() > 3) {
    if (ShowsWeekTotals(w) || ShowsYearToDate(w)) w.CmdList(SortButton).SetVisible(true);
    RepairTail(w);
  }
  OwnMove(w, [&] {
    w.CmbTotals.SetFocus();
    w.CmbTotals.DropDownList();
  });
}

void TotalsListClick(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w) {
  vb::ComboBox& list = w.CmbTotals;
  // No row chosen: the command's own clearing of the selection.
  if (!w.Visible() || list.ListIndex() == -1) return;
  const int count = list.ListCount();
  // For 10 rows, only a click on row 8 whose column 1 holds the MakeReportRow writes the report.
  if (count > 3 && list.ListIndex() == count - 2 && IsMakeReportCell(list.List(count - 2, 1))) {
    MakeShownReport(w, &list);
  }
  list.SetListIndex(-1);
  w.CmdList(SortButton).SetVisible(false);
  // Setting the grid's focus through OwnMove marks it as the command's own move.
  OwnMove(w, [&] { w.FlexGrid.SetFocus(); });
}

void TotalsListKeyDown(int& KeyCode) {
  if (KeyCode != KeyEnter && KeyCode != KeyEscape) KeyCode = 0;
}

void TotalsButtonFocused(TotalsListRole& w, int Index) {
  if (Index != SortButton) w.CmdList(SortButton).SetVisible(false);
}

void TotalsButtonHover(TotalsListRole& w, int Index) {
  if (Index != SortButton) return;
  // The tooltip names the order a click would give: name order while points are shown.
  w.CmdList(SortButton).SetToolTipText(SortShowsRanking(w) ? SortByNameTip : SortByPointsTip);
}

}  // namespace vd
