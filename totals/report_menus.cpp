/*
 * Answers the totals pop-up's Make/View Report and the menu bar's Reports menu and its two player
 * submenus. PrepareReportsMenu first disables and empties everything, then enables each entry
 * whose file FindReportFile finds in the shown season's Reports folder, and loads one submenu item
 * per player with a report. Each click handler turns its index into a document slot and a file
 * name and hands them to OpenReport, which reports failure only by its return value.
 * MakeShownReport wraps MakeReport, and ViewShownReport opens the report the totals list's caption
 * names.
 */
#include "totals/report_menus.h"

#include <vector>

#include "app/window/document_slots.h"
#include "app/window/long_operation.h"
#include "app/window/mailbox_words.h"
#include "app/window/menu_lists.h"
#include "grid/command_preamble.h"
#include "platform/files/folder_listing.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/option_button.h"
#include "platform/forms/services.h"
#include "platform/text/search.h"
#include "store/season_layout.h"
#include "totals/make_report.h"
#include "totals/player_stats.h"
#include "totals/report_names.h"
#include "totals/season_totals.h"

namespace vd {
namespace {

// Reports menu indices as these handlers use them; item 4 is never enabled or disabled here.
enum ReportsMenuItem { GridItem = 0, WeekTotalsItem = 1, YearToDateItem = 2, WeekByWeekItem = 3, PlayerStatsItem = 5 };
constexpr int AllPlayersItem = 0;
// Submenu layout: item 0 opens every player's report, item 1 is a separator, and players are
// loaded from item 2 on.
constexpr int SubmenuSeparator = 1;
constexpr int FirstPlayerItem = 2;

std::string ReportPath(const WeekStateRole& w, const std::string& fileName) {
  return ReportsFolder(w.ShownSeason()) + "/" + fileName;
}

// Opening a report fails silently; true when its program was started.
bool OpenReport(WindowRoles<WeekStateRole, WindowHooksRole> w, int slot, const std::string& fileName) {
  // Only std::exception is caught; the caller gets false and no message is shown.
  try {
    w.OLE(slot).Open(ReportPath(w, fileName));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void ViewShownReport(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowHooksRole> w) {
  // The grid takes the focus and the pause runs before the report is opened; ReportOpenedMark is
  // set only when OpenReport returns true.
  w.FlexGrid.SetFocus();
  vb::Pause(StepPauseSeconds);
  const ReportChoice report = ReportOfCaption(w.TotalsListKind(), w.CmbWeek.Text());
  if (OpenReport(w, report.Slot, report.FileName)) w.ReportOpenedMark = ReportOpened;
}

// Both submenus back to "All &Players" and their separator, hidden; every entry disabled.
void ResetReportsMenu(MenusRole& w) {
  for (int item : {GridItem, WeekTotalsItem, YearToDateItem, WeekByWeekItem, PlayerStatsItem})
    w.MnuReport(item).SetEnabled(false);
  for (vb::ControlArray<vb::Menu>* sub : {&w.MnuReWeek, &w.MnuReStats}) {
    // Player items loaded at an earlier opening are cleared here, since OfferPlayer always appends
    // after the last loaded index.
    EmptyDownToFirst(*sub);
    (*sub)(AllPlayersItem).SetEnabled(false);
    (*sub)(SubmenuSeparator).SetVisible(false);
  }
}

// True when a case-insensitive match exists, hidden or system files included.
bool Exists(const WeekStateRole& w, const std::string& fileName) { return FindReportFile(w, fileName).has_value(); }

// An entry that has a report: the entry enabled, and with it its submenu's item.
void Offer(MenusRole& w, int item, vb::ControlArray<vb::Menu>* sub = nullptr) {
  w.MnuReport(item).SetEnabled(true);
  if (sub) (*sub)(AllPlayersItem).SetEnabled(true);
}

void OfferPlayer(MenusRole& w, int item, vb::ControlArray<vb::Menu>& sub, const std::string& player) {
  w.MnuReport(item).SetEnabled(true);
  sub(SubmenuSeparator).SetVisible(true);
  // Each player becomes a new item after the last, in SeasonPlayerNames order, and the separator
  // shows once any player is added.
  vb::Menu& entry = LoadedItem(sub, sub.UBound() + 1);
  entry.SetCaption(player);
  entry.SetEnabled(true);
  entry.SetVisible(true);
}

void OfferPlayerReports(WindowRoles<WeekStateRole, MenusRole> w) {
  for (const std::string& p : SeasonPlayerNames(*w.SeasonDb)) {
    // A player with both files gets an item in each submenu, and the parent entry is enabled even
    // when the all-players file is absent.
    if (Exists(w, PlayerWeeksFileName(p))) OfferPlayer(w, WeekByWeekItem, w.MnuReWeek, p);
    if (Exists(w, PlayerStatsFileName(p))) OfferPlayer(w, PlayerStatsItem, w.MnuReStats, p);
  }
}

// One submenu's item: 0 every player's report, 2 and up the player's.
void OpenSubmenuReport(WindowRoles<WeekStateRole, WindowHooksRole> w, vb::ControlArray<vb::Menu>& sub, int Index,
                       int allSlot, const char* allFile, int playerSlot,
                       std::string (*playerFile)(const std::string&)) {
  // Index 1, the separator, opens nothing, and Exists keeps an index that was never loaded from
  // being read; the player's file name comes from the item's caption.
  if (Index == AllPlayersItem) {
    OpenReport(w, allSlot, allFile);
  } else if (Index >= FirstPlayerItem && sub.Exists(Index)) {
    OpenReport(w, playerSlot, playerFile(sub(Index).Caption()));
  }
}

}  // namespace

void MakeShownReport(WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole> w,
                     vb::Control* alsoPointed) {
  const std::string caption = w.TotalsListKind();
  // Only the two long kinds move the focus and show the hourglass; every kind resets the pointer
  // once MakeReport returns.
  if (vb::SameText(caption, WeekByWeekCaption) || vb::SameText(caption, PlayerStatsCaption)) {
    w.NeutralOption().SetFocus();
    vb::Screen.SetMousePointer(vb::vbHourglass);
    if (alsoPointed) alsoPointed->SetMousePointer(vb::vbHourglass);
    vb::Pause(StepPauseSeconds);
  }
  MakeReport(w);
  vb::Screen.SetMousePointer(vb::vbDefault);
  if (alsoPointed) alsoPointed->SetMousePointer(vb::vbDefault);
}

std::optional<std::string> FindReportFile(const WeekStateRole& w, const std::string& fileName) {
  // The listing uses the name as its pattern; SameText then picks the first entry equal to it
  // ignoring case, which returns the folder's own spelling.
  const std::vector<std::string> found =
      vb::ListFiles(ReportsFolder(w.ShownSeason()), fileName, vb::vbHidden | vb::vbSystem);
  for (const std::string& name : found)
    if (vb::SameText(name, fileName)) return name;
  return std::nullopt;
}

void ReportMakeClick(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index) {
  // Any index other than 0 or 1 does nothing.
  if (Index == 0) MakeShownReport(w);
  else if (Index == 1) ViewShownReport(w);
}

void PrepareReportsMenu(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w) {
  // When the preamble refuses, the menu keeps the state of its last opening.
  if (!CommandPreamble(w, Preamble::MenuTitle)) return;
  ResetReportsMenu(w);
  const std::string week = w.CmbWeek.Text();
  if (Exists(w, GridReportFileName(week))) Offer(w, GridItem);
  if (Exists(w, WeekTotalsFileName(week))) Offer(w, WeekTotalsItem);
  if (Exists(w, YearToDateFileName)) Offer(w, YearToDateItem);
  if (Exists(w, WeekByWeekFileName)) Offer(w, WeekByWeekItem, &w.MnuReWeek);
  if (Exists(w, PlayerStatsFileNameAll)) Offer(w, PlayerStatsItem, &w.MnuReStats);
  // Entries enabled before a failure stay enabled; only the player items after it are missing.
  try {
    OfferPlayerReports(w);
  } catch (const std::exception&) {
    // The season file cannot be read: the players' entries are left out, the rest follows the files.
  }
}

void ReportMenuClick(WindowRoles<WeekStateRole, WindowHooksRole> w, int Index) {
  const std::string week = w.CmbWeek.Text();
  switch (Index) {
    case GridItem: OpenReport(w, GridReportSlot, GridReportFileName(week)); break;
    case WeekTotalsItem: OpenReport(w, WeekTotalsReportSlot, WeekTotalsFileName(week)); break;
    case YearToDateItem: OpenReport(w, YearToDateReportSlot, YearToDateFileName); break;
    // WeekByWeekItem and PlayerStatsItem land here, since they open their submenus instead of a
    // file.
    default: break;
  }
}

void ReportWeekClick(WindowRoles<WeekStateRole, MenusRole, WindowHooksRole> w, int Index) {
  OpenSubmenuReport(w, w.MnuReWeek, Index, WeekByWeekReportSlot, WeekByWeekFileName, PlayerWeeksReportSlot,
                    &PlayerWeeksFileName);
}

void ReportStatsClick(WindowRoles<WeekStateRole, MenusRole, WindowHooksRole> w, int Index) {
  OpenSubmenuReport(w, w.MnuReStats, Index, PlayerStatsReportSlot, PlayerStatsFileNameAll, OnePlayerStatsReportSlot,
                    &PlayerStatsFileName);
}

}  // namespace vd
