// The main window's handlers that reach a subsystem: each hands its event over to the subsystem that owns the work.

#include "app/window/about_box.h"
#include "app/export_commands.h"
#include "app/file_menu.h"
#include "app/window/help_topics.h"
#include "app/window/long_operation.h"
#include "app/window/main_window.h"
#include "app/main_window_keys.h"
#include "app/window/menu_design.h"
#include "app/program_end.h"
#include "app/window/season_dialog.h"
#include "app/settings/settings.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "app/tools_menu.h"
#include "app/week_switching.h"
#include "app/window/window_helpers.h"
#include "app/window_surface.h"
#include "grid/command_preamble.h"
#include "grid/end_edit.h"
#include "grid/grid_cell_events.h"
#include "grid/grid_keys.h"
#include "grid/grid_mouse.h"
#include "grid/guess_editor.h"
#include "grid/mode_options.h"
#include "grid/pick_editor.h"
#include "grid/row_label_hover.h"
#include "grid/winner_editor.h"
#include "output/print/grid_printout.h"
#include "output/print/pick_sheet_window.h"
#include "output/workbook/workbook_commands.h"
#include "picks/picks_drops.h"
#include "picks/player_picks_commands.h"
#include "picks/players_menu_picks.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/shell/help.h"
#include "platform/shell/web_page.h"
#include "players/add_players.h"
#include "players/name_commit.h"
#include "players/name_editor.h"
#include "players/player_menu.h"
#include "players/player_positioning.h"
#include "players/player_removal.h"
#include "players/players_menu.h"
#include "store/season_commands.h"
#include "store/season_db.h"
#include "totals/player_stats.h"
#include "totals/season_stats.h"

namespace vd {
namespace {

// The auto-scroll stops without giving the grid the focus; a refused edit keeps the contents closed.
void OpenHelpContents(FrmVandreth& w) {
  // When CommandPreamble with Preamble::HelpItem returns false, the command ends before the help
  // file is touched.
  if (!CommandPreamble(w, Preamble::HelpItem)) return;
  // Opens the help file at its contents page, using the path HelpFilePath gives.
  vb::ShowHelp(HelpFilePath(), vb::HelpContents);
}

// Needs no window: it opens WebAddress() through the shell, then sets the screen's mouse pointer
// back to vbDefault.
void OpenProductWebPage() {
  vb::OpenWebPage(WebAddress());
  vb::Screen.SetMousePointer(vb::vbDefault);
}

}  // namespace

void FrmVandreth::Form_Load() {
  // Both season callbacks are set before the start-up runs, so anything the start-up calls can
  // already close the splash window or end the program.
  season().UnloadSplash = [this] { UnloadSplash(SplashWindow); };
  season().EndProgram = [this] { EndProgram(); };
  SeasonStartUp(*this).Run();
}

// Cancel is not read: once the window unloads, CloseSeasonAtExit runs and every one of its paths
// ends the program.
void FrmVandreth::Form_Unload(int&) { CloseSeasonAtExit(*this); }

void FrmVandreth::MnuFile_Click(int Index) {
  // Every index from NewSeasonCommand to SaveSeasonAsCommand, inclusive, opens the season dialog
  // for that index. Any index not named here does nothing.
  if (Index >= NewSeasonCommand && Index <= SaveSeasonAsCommand) SeasonDialog().OpenFor(Index);
  else if (Index == UndoChangesItem) UndoChanges(*this);
  else if (Index == ClearGridItem) ClearGrid(*this);
  else if (Index == CloseItem) Unload();
}

void FrmVandreth::ChkPopUp_Click() {
  // The click acts only when the box's value equals SeasonCommandRequest.
  if (ChkPopUp.Value() == SeasonCommandRequest) RunSeasonCommand(*this);
}

void FrmVandreth::OptSelect_MouseDown(int Index, int, int, float, float) { PressModeOption(*this, Index); }
void FrmVandreth::OptSelect_GotFocus(int Index) { ModeOptionFocused(*this, Index); }
void FrmVandreth::MnuGames_Click() { OpenGamesList(*this); }

void FrmVandreth::MnuFileTitle_Click() { PrepareFileMenu(*this); }

void FrmVandreth::CmdTool_Click(int Index) { ToolbarCommand(*this, Index); }

void FrmVandreth::MnuTools_Click() { PrepareToolsMenu(*this); }
void FrmVandreth::MnuStats_Click(int Index) { SeasonStatsCommand(*this, Index); }

// --- The workbooks.
void FrmVandreth::MnuSStyle_Click(int Index) { vd::MnuSStyle_Click(*this, Index); }
void FrmVandreth::MnuSpread_Click(int Index) { vd::MnuSpread_Click(*this, Index); }
void FrmVandreth::MnuListStats_Click(int Index) { ListPlayerStats(*this, Index); }

void FrmVandreth::MnuPrint_Click(int Index) { PrintWeekGrid(*this, Index); }
// The second print menu uses the first one's indexes and handling.
void FrmVandreth::MnuPrintB_Click(int Index) { MnuPrint_Click(Index); }

// On focus the week list only runs the preamble, and its result is not used.
void FrmVandreth::CmbWeek_GotFocus() { CommandPreamble(*this, Preamble::WeekListFocus); }
void FrmVandreth::CmbWeek_Click() { SwitchToListedWeek(*this); }

void FrmVandreth::Label1_Click(int Index) {
  // Only Label1(0) ends the grid edit; clicks on its other elements are ignored.
  if (Index == 0) EndGridEdit(*this);
}

// Index 0 opens the help contents, 2 the about box and 4 the product page; other indexes do
// nothing. F1 arrives here as index 0 through MainWindowKeyDown.
void FrmVandreth::MnuAbout_Click(int Index) {
  if (Index == 0) OpenHelpContents(*this);
  else if (Index == 2) ShowAboutBox(*this);
  else if (Index == 4) OpenProductWebPage();
}

// Shift is dropped. MainWindowKeyDown may set KeyCode to 0 to keep the key from the focused
// control.
void FrmVandreth::Form_KeyDown(int& KeyCode, int /*Shift*/) { MainWindowKeyDown(*this, KeyCode); }

// EnterGridCell takes the window in three parameters, and the window fills each of them.
void FrmVandreth::FlexGrid_EnterCell() { EnterGridCell(*this, *this, *this); }
void FrmVandreth::FlexGrid_LeaveCell() { LeaveGridCell(*this, *this); }
void FrmVandreth::FlexGrid_KeyPress(int& KeyAscii) { GridKeyPress(*this, KeyAscii); }
void FrmVandreth::FlexGrid_MouseDown(int Button, int Shift, float, float) { GridMouseDown(*this, Button, Shift); }
// A move over the grid first ends any row-label hover, then lets the grid follow the pointer.
void FrmVandreth::FlexGrid_MouseMove(int, int, float, float) {
  PointerLeftRowLabels(*this);
  FollowGridPointer(*this);
}

void FrmVandreth::FlexGrid_KeyDown(int& KeyCode, int Shift) { GridKeyDown(*this, KeyCode, Shift); }

// A press on the pick list commits the pick at once; the event's button and coordinates are not
// used.
void FrmVandreth::LstPic_MouseDown(int, int, float, float) { CommitPick(*this); }
void FrmVandreth::LstPic_MouseMove(int, int, float, float) { PickListMouseMove(*this); }
void FrmVandreth::TxtPts_KeyPress(int& KeyAscii) { PointsBoxKeyPress(*this, KeyAscii); }
void FrmVandreth::TxtPts_KeyDown(int& KeyCode, int) { PointsBoxKeyDown(*this, KeyCode); }
void FrmVandreth::TxtPts_Change() { PointsBoxChange(*this); }

// A double click commits the guess, as a double click on a score box commits the score pair.
void FrmVandreth::TxtBreaker_DblClick() { CommitGuess(*this); }
void FrmVandreth::TxtBreaker_KeyPress(int& KeyAscii) { GuessBoxKeyPress(*this, KeyAscii); }
void FrmVandreth::TxtBreaker_KeyDown(int& KeyCode, int) { GuessBoxKeyDown(*this, KeyCode); }

void FrmVandreth::LstScore_MouseDown(int, int, float, float) { CommitWinnerChoice(*this); }
void FrmVandreth::TxtScore_DblClick(int) { CommitScorePair(*this); }
void FrmVandreth::TxtScore_KeyPress(int Index, int& KeyAscii) { ScoreBoxKeyPress(*this, Index, KeyAscii); }
void FrmVandreth::TxtScore_KeyDown(int Index, int& KeyCode, int) { ScoreBoxKeyDown(*this, Index, KeyCode); }
void FrmVandreth::TxtScore_Change(int Index) { ScoreBoxChange(*this, Index); }

void FrmVandreth::MnuAllPlayers_Click() { PreparePlayersMenu(*this); }
// New Player without the player menu; the picks entries are the picks import's.
void FrmVandreth::MnuAPlayers_Click(int Index) {
  // New Player goes to the player menu's handler as NewPlayerMenuItem, so both menus share one
  // path. The sheet item opens the pick sheet, and any other index is a picks import command.
  if (Index == NewPlayerItem) MnuPlayer_Click(NewPlayerMenuItem);
  else if (Index == PlayerSheetItem) OpenPickSheet(*this);
  else PlayersMenuPicksCommand(*this, Index);
}
void FrmVandreth::MnuPlayer_Click(int Index) { PlayerMenuCommand(*this, Index); }
void FrmVandreth::MnuPlayerAdd_Click(int Index) { AddListedPlayers(*this, AddList::PlayersMenu, Index); }
void FrmVandreth::MnuAdd_Click(int Index) { AddListedPlayers(*this, AddList::PlayerPopup, Index); }
void FrmVandreth::MnuPlayerRem_Click(int Index) { RemoveListedPlayer(*this, Index); }
// The positions submenu shares MnuOrder's handler, and its index serves as the player order.
void FrmVandreth::MnuPlayerPos_Click(int Index) { MnuOrder_Click(Index); }
void FrmVandreth::MnuOrder_Click(int PlayerOrder) { PositionPlayersBy(*this, PlayerOrder); }
void FrmVandreth::MnuPlayers_Click(int Index) { MovePlayerToClickedColumn(*this, Index); }

void FrmVandreth::TxtName_KeyPress(int& KeyAscii) { NameEditorKeyPress(*this, KeyAscii); }
void FrmVandreth::TxtName_Change() { NameEditorChange(*this); }
void FrmVandreth::TxtName_GotFocus() { NameEditorGotFocus(*this); }
// The double click commits with NameCommitOrigin::Editor, while the CommitName hook in the wiring
// commits with EndEdit.
void FrmVandreth::TxtName_DblClick() { CommitPlayerName(*this, NameCommitOrigin::Editor); }

// UnloadMode is dropped; AskBeforeClosing sets Cancel to 1 to keep the window open.
void FrmVandreth::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) { AskBeforeClosing(*this, Cancel); }
// Opening the Help menu title only runs the preamble for a menu title.
void FrmVandreth::MnuHelp_Click() { CommandPreamble(*this, Preamble::MenuTitle); }
void FrmVandreth::MnuPrtFile_Click(int Index) { GridReportCommand(*this, Index); }
void FrmVandreth::MnuViewer_Click(int Index) { ViewerCommand(*this, Index); }
// Clicks on the form and on its title label take the same path.
void FrmVandreth::Form_Click() { SurfaceClicked(*this); }
void FrmVandreth::LblTitle_Click() { SurfaceClicked(*this); }
void FrmVandreth::LblPlayer_Click(int Index) { StatusLabelClicked(*this, Index); }
void FrmVandreth::Form_Resize() { WindowResized(*this); }

void FrmVandreth::ChkPicks_Click() { PicksRequestChanged(*this); }
// Only the drag's X goes on to GridDragOver.
void FrmVandreth::FlexGrid_OLEDragOver(float X, float) { GridDragOver(*this, X); }
void FrmVandreth::FlexGrid_OLEDragDrop(vb::flex::DropData& Data, int, int, float, float) {
  GridFilesDropped(*this, Data);
}

}  // namespace vd
