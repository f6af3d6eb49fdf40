#include "store/week_store.h"

#include "app/main_window.h"
#include "app/options_window.h"
#include "grid/week_grid_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/numbers.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "store/store_messages.h"
#include "store/week_store_steps.h"
#include "totals/totals_list.h"

namespace vd {

void WeekStore::SaveLoadWeek(int Mode) {
  switch (Mode) {
    case SaveShownWeek:
    case SaveLeftWeek:
    case SaveBeforeStats:
    case SaveBeforeSpreadsheet:
    case SaveBeforeAllPlayerStats:
    case SaveBeforeOnePlayerStats:
      weekstore::SaveWeek(w_, *this, Mode);
      break;
    case LoadShownWeek:
    case LoadOpenedSeason:
    case ReloadShownWeek:
      weekstore::LoadWeek(w_, *this, Mode);
      break;
    default:  // the player-field modes live apart
      break;
  }
}

namespace weekstore {

int ListedWeek(const FrmVandreth& w) {
  return static_cast<int>(vb::Val(vb::Trim(vb::Right(w.CmbWeek.Text(), 2))));
}

std::string WeekCaption(int week) { return "Week " + std::to_string(week); }

int StoredPlayerOrder(const FrmVandreth& w) {
  return static_cast<int>(vb::Val(w.Options().LblOptNum.Caption()));
}

void PositionPlayers(FrmVandreth& w, WeekStore& store) {
  if (store.AutoPosition) store.AutoPosition(StoredPlayerOrder(w));
}

void ShowWeekTotalsUnlessYtd(FrmVandreth& w) {
  if (!vb::SameText(w.LblPlayer(1).Caption(), "Year To Date"))
    w.LblPlayer(1).SetCaption(vb::Trim(w.CmbWeek.Text()) + " Totals");
}

void RefillTotals(FrmVandreth& w) {
  int kind = CurrentWeekTotals;
  w.totals().FillTotalsList(kind);
}

bool FirstGameHasTeam(const FrmVandreth& w) {
  return !w.FlexGrid.TextMatrix(FirstGameRow, VisitorColumn).empty() ||
         !w.FlexGrid.TextMatrix(FirstGameRow, HomeColumn).empty();
}

bool FirstGameHasTeams(const FrmVandreth& w) {
  return !w.FlexGrid.TextMatrix(FirstGameRow, VisitorColumn).empty() &&
         !w.FlexGrid.TextMatrix(FirstGameRow, HomeColumn).empty();
}

void ShowUndoItems(FrmVandreth& w, bool shown) {
  w.MnuFile(7).SetVisible(shown);
  w.MnuFile(8).SetVisible(shown);
}

void BusyPointer() { vb::Screen.SetMousePointer(vb::vbHourglass); }
void NormalPointer() { vb::Screen.SetMousePointer(vb::vbDefault); }

std::string SaveFailedText(int number) {
  return WithErrorNumber("Vandreth has encountered an error.  The week was not saved.", number);
}

std::string LoadFailedText(int number) {
  return WithErrorNumber("Vandreth has encountered an error.  The week could not be loaded.", number);
}

}  // namespace weekstore
}  // namespace vd
