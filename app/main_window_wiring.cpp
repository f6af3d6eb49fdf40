/*
 * Builds the main window's subsystems and connects its events. WireMainWindow creates a
 * SeasonStore, SeasonFileCare, WeekStore, TotalsList and PicksImport, each given the window, and
 * hands them over with SetSubsystems. It then fills the week list with its designed items and
 * connects the handlers, the grid surroundings last. The window callbacks set after SetSubsystems
 * look up their subsystem, such as picks(), only when they run. Every lambda holds the window by
 * reference, so the window must outlive them.
 */
#include "app/main_window_wiring.h"

#include <memory>

#include "app/main_window_grid_handlers.h"
#include "app/window/main_window.h"
#include "app/totals_handlers.h"
#include "grid/editor_commits.h"
#include "output/print/stats_printout.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "platform/forms/constants.h"
#include "players/name_commit.h"
#include "store/season_db.h"
#include "store/season_file_care.h"
#include "store/season_schema.h"
#include "store/week_store.h"
#include "totals/totals_list.h"

namespace vd {
namespace {

void MakeSubsystems(FrmVandreth& w) {
  FrmVandreth::Subsystems parts;
  parts.Season = std::make_shared<SeasonStore>(w);
  parts.FileCare = std::make_shared<SeasonFileCare>(w);
  parts.Store = std::make_shared<WeekStore>(w);
  // The WeekStore's hooks lead back into the window. The tie-breaker standings run over the shown
  // week's totals rows, and auto positioning goes through MnuOrder_Click with the order as its
  // index.
  parts.Store->UpdateTieBreakerStandings = [&w](WeekTotalsRows& shownWeek) { RunStandingsOver(w, shownWeek); };
  parts.Store->AutoPosition = [&w](int order) { w.MnuOrder_Click(order); };
  parts.Totals = std::make_shared<TotalsList>(w);
  parts.Picks = std::make_shared<PicksImport>(w);
  // From here the window holds the subsystems, and parts is not used again.
  w.SetSubsystems(std::move(parts));
  w.UnloadPicksFilesWindow = [&w] { w.picks().UnloadWindow(); };
  w.DisablePicksGetButton = [&w] {
    // The picks files window may not be loaded; Window() then returns null and nothing is
    // disabled.
    if (FrmFile* f = w.picks().Window()) f->CmdFile(GetPicksButton).SetEnabled(false);
  };
  // A stats list is printed through this hook, which takes the list box to print.
  w.PrintStatsHook = [&w](const vb::ListBox& list) { PrintStatsList(w, list); };
}

// The week list's designed items: they stand when a season's Registration holds no record.
void DesignWeekList(FrmVandreth& w) {
  // Weeks 1 to MaxSeasonWeeks are added in order, so week n sits at list index n-1 if the list
  // started empty.
  for (int week = 1; week <= MaxSeasonWeeks; ++week) w.CmbWeek.AddItem(WeekListText(week));
}

// Closing, the Help title, the printing and export entries and the window's surface.
void ConnectFrameHandlers(FrmVandreth& w) {
  // Both arguments are passed through, and the handler may set Cancel.
  w.QueryUnload = [&w](int& Cancel, int UnloadMode) { w.Form_QueryUnload(Cancel, UnloadMode); };
  w.MnuHelp.Click = [&w] { w.MnuHelp_Click(); };
  w.MnuPrtFile.On(&vb::Menu::Click, [&w](int Index) { w.MnuPrtFile_Click(Index); });
  w.MnuViewer.On(&vb::Menu::Click, [&w](int Index) { w.MnuViewer_Click(Index); });
  w.MnuSpread.On(&vb::Menu::Click, [&w](int Index) { w.MnuSpread_Click(Index); });
  w.MnuSStyle.On(&vb::Menu::Click, [&w](int Index) { w.MnuSStyle_Click(Index); });
  w.Click = [&w] { w.Form_Click(); };
  w.LblTitle.Click = [&w] { w.LblTitle_Click(); };
  w.LblPlayer.On(&vb::Label::Click, [&w](int Index) { w.LblPlayer_Click(Index); });
  w.Resize = [&w] { w.Form_Resize(); };
}

// Connects the grid, the editors, the player menus, the file and tools menus, printing, the week
// list, the keys and the about menu. It then adds the frame handlers and the totals handlers.
void ConnectHandlers(FrmVandreth& w) {
  w.Label1.On(&vb::Label::Click, [&w](int Index) { w.Label1_Click(Index); });
  w.FlexGrid.EnterCell = [&w] { w.FlexGrid_EnterCell(); };
  w.FlexGrid.LeaveCell = [&w] { w.FlexGrid_LeaveCell(); };
  w.FlexGrid.KeyPress = [&w](int& KeyAscii) { w.FlexGrid_KeyPress(KeyAscii); };
  w.FlexGrid.MouseDown = [&w](int Button, int Shift, float X, float Y) { w.FlexGrid_MouseDown(Button, Shift, X, Y); };
  w.FlexGrid.MouseMove = [&w](int Button, int Shift, float X, float Y) { w.FlexGrid_MouseMove(Button, Shift, X, Y); };
  w.FlexGrid.KeyDown = [&w](int& KeyCode, int Shift) { w.FlexGrid_KeyDown(KeyCode, Shift); };
  w.LstPic.MouseDown = [&w](int Button, int Shift, float X, float Y) { w.LstPic_MouseDown(Button, Shift, X, Y); };
  w.LstPic.MouseMove = [&w](int Button, int Shift, float X, float Y) { w.LstPic_MouseMove(Button, Shift, X, Y); };
  w.TxtPts.KeyPress = [&w](int& KeyAscii) { w.TxtPts_KeyPress(KeyAscii); };
  w.TxtPts.KeyDown = [&w](int& KeyCode, int Shift) { w.TxtPts_KeyDown(KeyCode, Shift); };
  w.TxtPts.Change = [&w] { w.TxtPts_Change(); };
  w.TxtBreaker.DblClick = [&w] { w.TxtBreaker_DblClick(); };
  w.TxtBreaker.KeyPress = [&w](int& KeyAscii) { w.TxtBreaker_KeyPress(KeyAscii); };
  w.TxtBreaker.KeyDown = [&w](int& KeyCode, int Shift) { w.TxtBreaker_KeyDown(KeyCode, Shift); };
  w.LstScore.MouseDown = [&w](int Button, int Shift, float X, float Y) { w.LstScore_MouseDown(Button, Shift, X, Y); };
  w.TxtScore.On(&vb::TextBox::DblClick, [&w](int Index) { w.TxtScore_DblClick(Index); });
  w.TxtScore.On(&vb::TextBox::KeyPress, [&w](int Index, int& KeyAscii) { w.TxtScore_KeyPress(Index, KeyAscii); });
  w.TxtScore.On(&vb::TextBox::KeyDown,
                [&w](int Index, int& KeyCode, int Shift) { w.TxtScore_KeyDown(Index, KeyCode, Shift); });
  w.TxtScore.On(&vb::TextBox::Change, [&w](int Index) { w.TxtScore_Change(Index); });
  w.MnuAllPlayers.Click = [&w] { w.MnuAllPlayers_Click(); };
  w.MnuAPlayers.On(&vb::Menu::Click, [&w](int Index) { w.MnuAPlayers_Click(Index); });
  w.MnuPlayer.On(&vb::Menu::Click, [&w](int Index) { w.MnuPlayer_Click(Index); });
  w.MnuPlayerAdd.On(&vb::Menu::Click, [&w](int Index) { w.MnuPlayerAdd_Click(Index); });
  w.MnuAdd.On(&vb::Menu::Click, [&w](int Index) { w.MnuAdd_Click(Index); });
  w.MnuPlayerRem.On(&vb::Menu::Click, [&w](int Index) { w.MnuPlayerRem_Click(Index); });
  w.MnuPlayerPos.On(&vb::Menu::Click, [&w](int Index) { w.MnuPlayerPos_Click(Index); });
  w.MnuOrder.On(&vb::Menu::Click, [&w](int Index) { w.MnuOrder_Click(Index); });
  w.MnuPlayers.On(&vb::Menu::Click, [&w](int Index) { w.MnuPlayers_Click(Index); });
  w.TxtName.KeyPress = [&w](int& KeyAscii) { w.TxtName_KeyPress(KeyAscii); };
  w.TxtName.Change = [&w] { w.TxtName_Change(); };
  w.TxtName.GotFocus = [&w] { w.TxtName_GotFocus(); };
  w.TxtName.DblClick = [&w] { w.TxtName_DblClick(); };
  // CommitName commits with NameCommitOrigin::EndEdit, which tells it apart from the editor's
  // double click, which commits with Editor.
  w.CommitName = [&w] { CommitPlayerName(w, NameCommitOrigin::EndEdit); };
  w.MnuFile.On(&vb::Menu::Click, [&w](int Index) { w.MnuFile_Click(Index); });
  w.ChkPopUp.Click = [&w] { w.ChkPopUp_Click(); };
  w.OptSelect.On(&vb::OptionButton::MouseDown, [&w](int Index, int Button, int Shift, float X, float Y) {
    w.OptSelect_MouseDown(Index, Button, Shift, X, Y);
  });
  w.OptSelect.On(&vb::Control::GotFocus, [&w](int Index) { w.OptSelect_GotFocus(Index); });
  w.MnuGames.Click = [&w] { w.MnuGames_Click(); };
  w.MnuFileTitle.Click = [&w] { w.MnuFileTitle_Click(); };
  w.CmdTool.On(&vb::CommandButton::Click, [&w](int Index) { w.CmdTool_Click(Index); });
  w.MnuTools.Click = [&w] { w.MnuTools_Click(); };
  w.MnuStats.On(&vb::Menu::Click, [&w](int Index) { w.MnuStats_Click(Index); });
  w.MnuListStats.On(&vb::Menu::Click, [&w](int Index) { w.MnuListStats_Click(Index); });
  w.MnuPrint.On(&vb::Menu::Click, [&w](int Index) { w.MnuPrint_Click(Index); });
  w.MnuPrintB.On(&vb::Menu::Click, [&w](int Index) { w.MnuPrintB_Click(Index); });
  w.CmbWeek.Click = [&w] { w.CmbWeek_Click(); };
  w.CmbWeek.GotFocus = [&w] { w.CmbWeek_GotFocus(); };
  // Form_Unload receives Cancel, but CloseSeasonAtExit never reads it.
  w.UnloadEvent = [&w](int& Cancel) { w.Form_Unload(Cancel); };
  // The form-level KeyDown, which gets keys before the focused control's own handler.
  w.KeyDown = [&w](int& KeyCode, int Shift) { w.Form_KeyDown(KeyCode, Shift); };
  w.MnuAbout.On(&vb::Menu::Click, [&w](int Index) { w.MnuAbout_Click(Index); });
  ConnectFrameHandlers(w);
  ConnectTotalsHandlers(w);
  w.ChkPicks.Click = [&w] { w.ChkPicks_Click(); };
  w.FlexGrid.OLEDragOver = [&w](float X, float Y) { w.FlexGrid_OLEDragOver(X, Y); };
  w.FlexGrid.OLEDragDrop = [&w](vb::flex::DropData& Data, int Button, int Shift, float X, float Y) {
    w.FlexGrid_OLEDragDrop(Data, Button, Shift, X, Y);
  };
}

}  // namespace

// The subsystems exist before any handler that might use them is connected.
void WireMainWindow(FrmVandreth& w) {
  MakeSubsystems(w);
  DesignWeekList(w);
  ConnectHandlers(w);
  ConnectGridSurroundings(w);
}

}  // namespace vd
