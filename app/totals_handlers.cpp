// The totals list's buttons, list and pop-up, and the Reports menus: each handler hands over to the totals.

#include "app/totals_handlers.h"

#include "app/window/main_window.h"
#include "totals/report_menus.h"
#include "totals/totals_commands.h"

namespace vd {

// Each handler captures the window by reference, so the connections are valid only while this
// FrmVandreth exists.
void ConnectTotalsHandlers(FrmVandreth& w) {
  // Control arrays pass the index of the element that raised the event through On; single controls
  // such as CmbTotals and MnuReports take a plain callback assigned to the event.
  w.CmdList.On(&vb::CommandButton::Click, [&w](int Index) { w.CmdList_Click(Index); });
  w.CmdList.On(&vb::Control::GotFocus, [&w](int Index) { w.CmdList_GotFocus(Index); });
  w.CmdList.On(&vb::CommandButton::MouseMove, [&w](int Index, int Button, int Shift, float X, float Y) {
    w.CmdList_MouseMove(Index, Button, Shift, X, Y);
  });
  w.MnuList.On(&vb::Menu::Click, [&w](int Index) { w.MnuList_Click(Index); });
  w.MnuListP.On(&vb::Menu::Click, [&w](int Index) { w.MnuListP_Click(Index); });
  w.CmbTotals.DropButtonClick = [&w] { w.CmbTotals_DropButtonClick(); };
  w.CmbTotals.Click = [&w] { w.CmbTotals_Click(); };
  // KeyCode is passed by reference so that TotalsListKeyDown can change it for the caller.
  w.CmbTotals.KeyDown = [&w](int& KeyCode, int Shift) { w.CmbTotals_KeyDown(KeyCode, Shift); };
  w.MnuReMake.On(&vb::Menu::Click, [&w](int Index) { w.MnuReMake_Click(Index); });
  w.MnuReports.Click = [&w] { w.MnuReports_Click(); };
  w.MnuReport.On(&vb::Menu::Click, [&w](int Index) { w.MnuReport_Click(Index); });
  w.MnuReWeek.On(&vb::Menu::Click, [&w](int Index) { w.MnuReWeek_Click(Index); });
  w.MnuReStats.On(&vb::Menu::Click, [&w](int Index) { w.MnuReStats_Click(Index); });
}

void FrmVandreth::CmdList_Click(int Index) { TotalsButtonClick(*this, Index); }
void FrmVandreth::CmdList_GotFocus(int Index) { TotalsButtonFocused(*this, Index); }
// The mouse button, shift state and position are dropped; only the index of the hovered button is
// passed on.
void FrmVandreth::CmdList_MouseMove(int Index, int, int, float, float) { TotalsButtonHover(*this, Index); }
void FrmVandreth::MnuList_Click(int Index) { TotalsViewClick(*this, Index); }
void FrmVandreth::MnuListP_Click(int Index) { WeekByWeekClick(*this, Index); }
void FrmVandreth::CmbTotals_DropButtonClick() { TotalsDropButtonClick(*this); }
void FrmVandreth::CmbTotals_Click() { TotalsListClick(*this); }
// TotalsListKeyDown gets the key code alone, without the window, and the shift state is ignored.
void FrmVandreth::CmbTotals_KeyDown(int& KeyCode, int) { TotalsListKeyDown(KeyCode); }

void FrmVandreth::MnuReMake_Click(int Index) { ReportMakeClick(*this, Index); }
// Opening the Reports menu prepares its items before they show; the other Reports handlers act on
// the item chosen.
void FrmVandreth::MnuReports_Click() { PrepareReportsMenu(*this); }
void FrmVandreth::MnuReport_Click(int Index) { ReportMenuClick(*this, Index); }
void FrmVandreth::MnuReWeek_Click(int Index) { ReportWeekClick(*this, Index); }
void FrmVandreth::MnuReStats_Click(int Index) { ReportStatsClick(*this, Index); }

}  // namespace vd
