#pragma once
// The main window: the week grid, the week list, the status line, the menus, the hidden mailbox controls,
// and the state every subsystem shares while the program runs. It calls no subsystem: the wiring hands it the
// subsystems' objects and connects the handlers that reach them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/timer_control.h"
#include "platform/richtext/picks_text_buffer.h"
#include "app/window/commit_kind.h"
#include "app/window/document_slots.h"
#include "app/window/save_load_mode.h"
#include "app/window/text_widths.h"

namespace vb::dao {
class Database;
}

namespace vd {

class FrmAbout;
class FrmNew;
class FrmOptions;
class PicksImport;
class SeasonStore;
class SeasonFileCare;
class WeekStore;
class TotalsListFill;

// RunState values.
enum RunStateValue { Idle = 0, CancelRequested = 1, GridSelfMove = 2, CarryPlayers = 3 };

// The mode options OptSelect(0) to OptSelect(2).
enum ModeOptionIndex { SetGamesOption = 0, ClickWinnersOption = 1, NeutralModeOption = 2 };

// Directions of the automatic column scrolling: the index of the last scroll button used.
enum AutoScrollDirection { LeftByGroup = 0, LeftByOne = 1, RightByOne = 2, RightByGroup = 3 };

class FrmVandreth : public vb::Form {
public:
  FrmVandreth();
  ~FrmVandreth() override;

  // Shared state keeps its capitalised names (ShownSeason, WeekDirty, NeutralOption); the accessors of the
  // objects the window keeps (options(), season(), fileCare(), store(), totals()) are lower case.

  // --- Shared state.
  std::unique_ptr<vb::dao::Database> SeasonDb;
  std::string ShownSeason() const { return LblPlayer(2).Caption(); }
  void SetShownSeason(const std::string& name) { LblPlayer(2).SetCaption(name); }
  // The shown season's file name, spelt as it lies in the program folder: a file carried over from another medium
  // may end in ".VDR". A season shown by its name alone has the file name the program gives its seasons.
  std::string ShownSeasonFile() const;
  // Shows the season of that file: ShownSeason becomes the name without its extension.
  void SetShownSeasonFile(const std::string& fileName);
  std::string ShownWeek;
  int WeekDirty() const { return weekDirty_; }
  // Setting 1 shows the UndoItems, as every change of the week must.
  void SetWeekDirty(int dirty);
  int EditCol = 0;
  int EditRow = 3;
  int RunState = Idle;
  int AutoScrollDir = LeftByOne;
  std::string WeekScoreTemplate;
  FrmOptions& options() const { return *options_; }
  // The season dialog of New Season, Open Season and Save As, shown by MnuFile_Click.
  FrmNew& SeasonDialog() const { return *seasonDialog_; }

  // --- State that rides on controls: each is kept in its control, where handlers and later commands read it, and
  // reached by its one name.
  // The hidden week player list.
  vb::ComboBox& WeekPlayerList() { return CmbPlayers; }
  // The NeutralOption OptSelect(2): selecting it ends either mode; its back colour is RowHighlightOn.
  vb::OptionButton& NeutralOption() { return OptSelect(NeutralModeOption); }
  bool RowHighlightOn() const;
  void SetRowHighlightOn(bool on);
  // UndoItems: "&Undo Changes" MnuFile(7) and its separator MnuFile(8) shown.
  bool UndoItemsShown() const { return MnuFile(7).Visible(); }
  void SetUndoItemsShown(bool shown);
  // Menu check marks that callers set around a call: HoldRedraw (MnuFile(7)), SavingOnLeave (MnuFile(0)),
  // OrderingSave (MnuOrder(0)), RenameMode (MnuPlayer(0)), StatsWithTeams (MnuStats(0)).
  bool HoldRedraw() const { return MnuFile(7).Checked(); }
  void SetHoldRedraw(bool on) { MnuFile(7).SetChecked(on); }
  bool SavingOnLeave() const { return MnuFile(0).Checked(); }
  void SetSavingOnLeave(bool on) { MnuFile(0).SetChecked(on); }
  bool OrderingSave() const { return MnuOrder(0).Checked(); }
  void SetOrderingSave(bool on) { MnuOrder(0).SetChecked(on); }
  bool RenameMode() const { return MnuPlayer(0).Checked(); }
  void SetRenameMode(bool on) { MnuPlayer(0).SetChecked(on); }
  bool StatsWithTeams() const { return MnuStats(0).Checked(); }
  void SetStatsWithTeams(bool on) { MnuStats(0).SetChecked(on); }
  // SheetTabRequest: the workbook options item asks the Options window for its sheet tab.
  bool SheetTabRequest() const;
  // PlayerPopupOpen: ChkPopUp is 1 exactly while the player menu is shown.
  bool PlayerPopupOpen() const { return ChkPopUp.Value() == 1; }
  void SetPlayerPopupOpen(bool open) { ChkPopUp.SetValue(open ? 1 : 0); }
  // The CommandBox: codes written into TxtBreaker ask the main window for a command.
  void SetCommandBox(std::string_view code) { TxtBreaker.SetText(std::string(code)); }
  // TotalsListKind, the caption of LblPlayer(1), names the totals list's view; PlayerCountLabel, the caption of
  // LblPlayer(0), counts its players.
  std::string TotalsListKind() const { return LblPlayer(1).Caption(); }
  void SetTotalsListKind(const std::string& caption) { LblPlayer(1).SetCaption(caption); }
  std::string PlayerCountLabel() const { return LblPlayer(0).Caption(); }
  // Sized to its text and right-aligned; a text too long for its place grows to the left, clear of the list's buttons.
  void SetPlayerCountLabel(const std::string& caption);
  // The "Press Esc to Cancel" notice LblFrm(1) beside the progress strip.
  bool CancelNoticeShown() const { return LblFrm(1).Visible(); }
  // Shown, it lies over what it covers.
  void SetCancelNoticeShown(bool shown) {
    LblFrm(1).SetVisible(shown);
    if (shown) LblFrm(1).ZOrder(0);
  }

  // --- The subsystems' objects. The wiring makes one of each and hands it over; the window keeps them until it
  // goes, after its face. A library beneath a subsystem reaches it only through an interface declared here.
  struct Subsystems {
    std::shared_ptr<SeasonStore> Season;
    std::shared_ptr<SeasonFileCare> FileCare;
    std::shared_ptr<WeekStore> Store;
    std::shared_ptr<TotalsListFill> Totals;
    std::shared_ptr<PicksImport> Picks;
  };
  void SetSubsystems(Subsystems parts) { parts_ = std::move(parts); }
  SeasonStore& season() const { return *parts_.Season; }
  SeasonFileCare& fileCare() const { return *parts_.FileCare; }
  WeekStore& store() const { return *parts_.Store; }
  bool hasStore() const { return parts_.Store != nullptr; }  // a window the wiring did not make may have none
  TotalsListFill& totals() const { return *parts_.Totals; }
  PicksImport& picks() const { return *parts_.Picks; }

  // --- Values one operation hands to the next.
  std::string SeasonFileArg;
  std::string BackupCheck;
  std::string PreviousSeasonName;
  std::string PreviousSeasonFile;
  int WeeksToAdd = 0;
  // NewColumnMark: NewColumnWord while the column under the name editor was appended by New Player, else "".
  std::string NewColumnMark;
  int KeyCommitMark = 0;
  std::string SearchTarget;
  int GroupStepSize = 0;
  int ScrollPassCount = 0;
  float GridDropX = 0;
  int PlayerItemIndex = 0;
  // PicksListDrag: 1 while files dragged out of the picks files window's list are under way.
  int PicksListDrag = 0;
  // The guess box's last text that was no CommandBox code: a code written over a guess being typed commits it first.
  std::string TypedGuess;
  // ReportOpenedMark: "OLE" from a View Report that opened its report until the totals pop-up's button clears it.
  std::string ReportOpenedMark;

  // --- Set-up (app/window/main_window_setup.cpp), run by the start-up in this order once the season database is
  // open (A to D) and once the window shows (E); the grid's cell handlers stand aside while a step moves the grid's
  // cursor.
  // A: the window's width and place (left edge, top) and the window font's face, the team list's.
  void SetUpWindow();
  // B: every grid column's width, colours, alignment and bold cells, the grid's back colour, the fixed captions of
  // the game columns and the tie-breaker placeholder; the EditCell on the year-to-date row, the RequestWord empty.
  void SetUpWeekGrid();
  // C: every stored option (Options window included, loaded hidden) into the live controls; nothing is written.
  void LoadSettings();
  // D: the WeekScoreTemplate measured in the grid's font, and the totals list's sort button given its picture.
  void MeasureWeekScoreTemplate();
  // E: the cursor and the EditCell on the first game's visitor cell, the week clean, the auto-scroll left by one.
  void SetUpAfterShow();

  // --- The window's own handlers and procedures (app/window/main_window.cpp).
  // The Tools items; 5 opens the Options window.
  void MnuTool_Click(int Index);
  // The picks files window stays above the main window while both are shown.
  void Form_Activate();
  // The program's End: the splash goes, this window hides, ProgramEnded stays up and EndHook (the event loop's
  // quit) runs; no unload handler runs.
  void EndProgram();
  bool ProgramEnded = false;
  std::function<void()> EndHook;
  // The splash window while the start-up runs; the start-up hides, shows and unloads it.
  vb::Form* SplashWindow = nullptr;
  // The picks files window while it is loaded: the main window keeps it on top when activated.
  vb::Form* PicksFilesWindow = nullptr;
  // The last About box opened; each opening makes a new one.
  std::unique_ptr<FrmAbout> AboutBox;
  // The last Stats window (FrmStats); each season statistics command makes a new one.
  std::unique_ptr<vb::Form> StatsWindow;
  // The last pick sheet window (FrmPicGrid); each Player Sheet command makes a new one.
  std::unique_ptr<vb::Form> PickSheetWindow;
  // Prints the Stats window's list; the wiring sets it (the printout is the output's).
  std::function<void(const vb::ListBox& list)> PrintStatsHook;
  // Its "Get Picks For:" chooser, which the player commands keep in step with the grid while the window is shown.
  vb::ComboBox* PicksPlayerChooser = nullptr;
  // Unloads the picks files window when it is shown; the wiring sets it (the window is the picks import's).
  std::function<void()> UnloadPicksFilesWindow;
  // Disables its "&Get Picks" button when it is loaded (a removed player's name has left the chooser); the wiring
  // sets it.
  std::function<void()> DisablePicksGetButton;
  // The width of a text in the grid's cell font, in twips: the width the auto-sized measuring label Label1(2) takes
  // for it as its caption, without the label going through the caption and back.
  int MeasureText(const std::string& text);

  // --- Handlers that hand over to the subsystems: defined by the wiring (app/main_window_handlers.cpp) and
  // connected by WireMainWindow (app/main_window_wiring.h).
  // The start-up, run when the splash window loads this window: shown and ready afterwards, or the program ended.
  void Form_Load();
  // Closing the window closes the season and leaves it compacted with a fresh backup copy, then ends.
  void Form_Unload(int& Cancel);
  // The File items; New Season, Open Season and Save As (0 to 2) open the season dialog.
  void MnuFile_Click(int Index);
  // ChkPopUp at 2 runs the season command the season dialog asks for; other values do nothing here.
  void ChkPopUp_Click();
  // The mode options Set Games and Click Winners, and the games list they offer.
  void OptSelect_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void OptSelect_GotFocus(int Index);
  void MnuGames_Click();
  // The File menu's title ends the edit and offers the grid report's items; the toolbar's buttons (3: Print pops up
  // the print layouts); the Print items of the File menu and of the pop-up print the grid in their layout.
  void MnuFileTitle_Click();
  void CmdTool_Click(int Index);
  // The Tools menu's title prepares its Stats items; Tools > Stats > Season and the players' statistics items.
  void MnuTools_Click();
  void MnuStats_Click(int Index);
  void MnuListStats_Click(int Index);
  void MnuPrint_Click(int Index);
  void MnuPrintB_Click(int Index);
  // The week list: its focus ends the edit; a change of its selection leaves the shown week for the chosen one.
  void CmbWeek_GotFocus();
  void CmbWeek_Click();
  // Label1_Click(0) is the end of the in-grid edit.
  void Label1_Click(int Index);
  // The Help menu's items: 0 the help contents, 2 the About box, 4 the web page.
  void MnuAbout_Click(int Index);
  // The window's keys, seen before the control's (key preview): F1 the help contents, Esc the cancel request,
  // B, Z and X the pick search.
  void Form_KeyDown(int& KeyCode, int Shift);
  // The grid's cells, keys and mouse.
  void FlexGrid_EnterCell();
  void FlexGrid_LeaveCell();
  void FlexGrid_KeyPress(int& KeyAscii);
  void FlexGrid_MouseDown(int Button, int Shift, float X, float Y);
  // The pointer over the grid: the Click Winners pointer over a team, else the standard one.
  void FlexGrid_MouseMove(int Button, int Shift, float X, float Y);
  // A key works like a left click on the current cell.
  void FlexGrid_KeyDown(int& KeyCode, int Shift);
  // The pick editor: LstPic's press is the pick commit; the points box's keys and changes.
  void LstPic_MouseDown(int Button, int Shift, float X, float Y);
  void LstPic_MouseMove(int Button, int Shift, float X, float Y);
  void TxtPts_KeyPress(int& KeyAscii);
  void TxtPts_KeyDown(int& KeyCode, int Shift);
  void TxtPts_Change();
  // The guess editor: TxtBreaker's double click is the guess commit.
  void TxtBreaker_DblClick();
  void TxtBreaker_KeyPress(int& KeyAscii);
  void TxtBreaker_KeyDown(int& KeyCode, int Shift);
  // The winner editor: LstScore's press is the winner commit, TxtScore(0)'s double click the score pair's commit.
  void LstScore_MouseDown(int Button, int Shift, float X, float Y);
  void TxtScore_DblClick(int Index);
  void TxtScore_KeyPress(int Index, int& KeyAscii);
  void TxtScore_KeyDown(int Index, int& KeyCode, int Shift);
  void TxtScore_Change(int Index);
  // The Players menu and the player menu: the title prepares its menu, the items run the players' commands.
  void MnuAllPlayers_Click();
  void MnuAPlayers_Click(int Index);
  void MnuPlayer_Click(int Index);
  void MnuPlayerAdd_Click(int Index);
  void MnuAdd_Click(int Index);
  // Removing players from the week (Players > Remove: 0 all, 2 and up one) and positioning the player columns
  // (Players > Position By, the player menu's Position Players By and Current Players).
  void MnuPlayerRem_Click(int Index);
  void MnuPlayerPos_Click(int Index);
  void MnuOrder_Click(int PlayerOrder);
  void MnuPlayers_Click(int Index);
  // The name editor: its keys, its changes and its focus; a double click (or Enter) commits the name.
  void TxtName_KeyPress(int& KeyAscii);
  void TxtName_Change();
  void TxtName_GotFocus();
  void TxtName_DblClick();
  // The totals list: its buttons (0 and 1 hidden, 2 the pop-up, 3 the sort), the pop-up's view items, the list's
  // drop button, a click in the list, its keys.
  void CmdList_Click(int Index);
  void CmdList_GotFocus(int Index);
  void CmdList_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void MnuList_Click(int Index);
  void MnuListP_Click(int Index);
  void CmbTotals_DropButtonClick();
  void CmbTotals_Click();
  void CmbTotals_KeyDown(int& KeyCode, int Shift);
  // The Reports menus: Make and View Report of the pop-up; the menu bar's title, its entries and submenus.
  void MnuReMake_Click(int Index);
  void MnuReports_Click();
  void MnuReport_Click(int Index);
  void MnuReWeek_Click(int Index);
  void MnuReStats_Click(int Index);

  // --- The frame: closing, the Help title, the printing and export entries, the window's surface.
  // Before the window closes: a changed week saved or not; Cancel keeps the window open.
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  void MnuHelp_Click();
  void MnuPrtFile_Click(int Index);
  void MnuViewer_Click(int Index);
  void MnuSpread_Click(int Index);
  void MnuSStyle_Click(int Index);
  void Form_Click();
  void LblTitle_Click();
  void LblPlayer_Click(int Index);
  void Form_Resize();

  // --- The grid's surroundings (grid/): the scroll buttons and the auto-scroll timer, the row labels, the
  // CommandBox, Clear Column and the picks menu.
  void CmdScroll_Click(int Index);
  void CmdScroll_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void CmdScroll_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void CmdScroll_GotFocus(int Index);
  void CmdScroll_LostFocus(int Index);
  void Timer1_Timer();
  void MnuScroll_Click();
  void OptSelect_LostFocus(int Index);
  void LblHiLite_Click(int Index);
  void LblHiLite_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Form_MouseMove(int Button, int Shift, float X, float Y);
  void LblFrm_Click(int Index);
  void TxtBreaker_Change();
  void MnuClear_Click();
  // The picks menu of a player column: 2 to 4 the picks import's, 6 Clear Column.
  void MnuPicks_Click(int Index);

  // The picks files window's request in ChkPicks.
  void ChkPicks_Click();
  // Picks files dragged over and dropped on the grid.
  void FlexGrid_OLEDragOver(float X, float Y);
  void FlexGrid_OLEDragDrop(vb::flex::DropData& Data, int Button, int Shift, float X, float Y);

  // --- Hooks that the wiring or a test sets.
  // Told of each week-store mode a week switch runs, just before it runs, so the state it hands over can be seen.
  std::function<void(SaveLoadMode Mode)> BeforeWeekStore;
  // CommitEdit(Kind) when a test stands in for it: the commit of the open editor of a kind (0 name, 1 points,
  // 2 winner), run by the end of an edit, leaving "" or "Stop" in the RequestWord, or the tie-breaker standings (5).
  // Unset, the grid's own CommitEdit runs.
  std::function<void(CommitKind Kind)> CommitEdit;
  // The name editor's commit as the end of an edit runs it (kind 0): it leaves "" or "Stop" in the RequestWord.
  std::function<void()> CommitName;
  // Whether a key is held down at this moment (the highlight follows the cursor while Up or Down is held).
  std::function<bool(int KeyCode)> KeyHeld = [this](int KeyCode) { return KeyCode != 0 && FlexGrid.KeyHeldDown() == KeyCode; };

  // --- Controls.
  vb::Frame FrmTool{*this, "FrmTool"};
  vb::ControlArray<vb::CommandButton> CmdTool{*this, "CmdTool"};
  vb::ComboBox CmbWeek{*this, "CmbWeek"};
  vb::Label LblTitle{*this, "LblTitle"};

  vb::Frame FrmGrid{*this, "FrmGrid"};
  vb::FlexGrid FlexGrid{*this, "FlexGrid"};
  vb::ControlArray<vb::OptionButton> OptSelect{*this, "OptSelect"};
  // The row labels' frame, left of the grid.
  vb::Frame FrmHiLite{*this, "FrmHiLite"};
  vb::ControlArray<vb::Label> LblHiLite{*this, "LblHiLite"};

  vb::ControlArray<vb::Label> LblPlayer{*this, "LblPlayer"};
  vb::ComboBox CmbTotals{*this, "CmbTotals"};
  vb::ControlArray<vb::CommandButton> CmdList{*this, "CmdList"};

  // Hidden mailboxes, flags and measuring labels.
  vb::ControlArray<vb::Label> Label1{*this, "Label1"};
  vb::Label LblPrint{*this, "LblPrint"};
  vb::CheckBox ChkPopUp{*this, "ChkPopUp"};
  vb::CheckBox ChkPicks{*this, "ChkPicks"};
  vb::TextBox TxtBreaker{*this, "TxtBreaker"};
  vb::PictureBox PicBar{*this, "PicBar"};
  vb::ComboBox CmbTeam{*this, "CmbTeam"};
  vb::ComboBox CmbPlayers{*this, "CmbPlayers"};

  // The in-grid editors, hidden while idle, and the auto-scroll timer.
  vb::TextBox TxtName{*this, "TxtName"};
  vb::ListBox LstPic{*this, "LstPic"};
  vb::TextBox TxtPts{*this, "TxtPts"};
  vb::ListBox LstScore{*this, "LstScore"};
  vb::ControlArray<vb::TextBox> TxtScore{*this, "TxtScore"};
  vb::ComboBox CmbTieB{*this, "CmbTieB"};
  // The point values still free for the pick being edited; never shown.
  vb::ListBox LstNum{*this, "LstNum"};
  // RhTxBx: the hidden text buffer the picks are read from.
  vb::PicksTextBuffer RhTxBx;
  vb::TimerControl Timer1{*this, "Timer1"};

  // The progress strip's companions: ProgBar's width is the bar's length; LblFrm(1) is the cancel notice.
  vb::Label ProgBar{*this, "ProgBar"};
  vb::ControlArray<vb::Label> LblFrm{*this, "LblFrm"};

  // OLE(0) to OLE(9): one slot per kind of document opened in its registered program.
  DocumentSlots OLE;

  // The column scroll buttons: 0 left by a group, 1 left by one, 2 right by one, 3 right by a group, 4 and 5 (hidden)
  // hide and show the game columns, 6 the auto-scroll.
  vb::ControlArray<vb::CommandButton> CmdScroll{*this, "CmdScroll"};

  // Menu bar.
  vb::Menu MnuFileTitle{*this, "MnuFileTitle"};
  vb::ControlArray<vb::Menu> MnuFile{*this, "MnuFile", &MnuFileTitle};
  vb::ControlArray<vb::Menu> MnuPrint{*this, "MnuPrint", &DesignedUpTo(MnuFile, 4)};
  vb::ControlArray<vb::Menu> MnuPrtFile{*this, "MnuPrtFile", &DesignedUpTo(MnuFile, 5)};
  vb::Menu MnuAllPlayers{*this, "MnuAllPlayers"};
  vb::ControlArray<vb::Menu> MnuAPlayers{*this, "MnuAPlayers", &MnuAllPlayers};
  vb::ControlArray<vb::Menu> MnuPlayerAdd{*this, "MnuPlayerAdd", &DesignedUpTo(MnuAPlayers, 1)};
  vb::ControlArray<vb::Menu> MnuPlayerRem{*this, "MnuPlayerRem", &DesignedUpTo(MnuAPlayers, 2)};
  vb::ControlArray<vb::Menu> MnuPlayerPos{*this, "MnuPlayerPos", &DesignedUpTo(MnuAPlayers, 4)};
  vb::Menu MnuReports{*this, "MnuReports"};
  // The Reports menu: Grid, Current Week, Year To Date, Week By Week (MnuReWeek), a separator, Player Stats
  // (MnuReStats); each submenu holds All Players, a separator and one item per player whose report exists.
  vb::ControlArray<vb::Menu> MnuReport{*this, "MnuReport", &MnuReports};
  vb::ControlArray<vb::Menu> MnuReWeek{*this, "MnuReWeek", &DesignedUpTo(MnuReport, 3)};
  vb::ControlArray<vb::Menu> MnuReStats{*this, "MnuReStats", &DesignedUpTo(MnuReport, 5)};
  vb::Menu MnuTools{*this, "MnuTools"};
  vb::ControlArray<vb::Menu> MnuTool{*this, "MnuTool", &MnuTools};
  vb::ControlArray<vb::Menu> MnuStats{*this, "MnuStats", &DesignedUpTo(MnuTool, 0)};
  vb::ControlArray<vb::Menu> MnuListStats{*this, "MnuListStats", &DesignedUpTo(MnuStats, 2)};
  vb::ControlArray<vb::Menu> MnuViewer{*this, "MnuViewer", &DesignedUpTo(MnuTool, 2)};
  vb::ControlArray<vb::Menu> MnuSpread{*this, "MnuSpread", &DesignedUpTo(MnuTool, 3)};
  vb::ControlArray<vb::Menu> MnuSStyle{*this, "MnuSStyle", &DesignedUpTo(MnuSpread, 0)};
  vb::Menu MnuHelp{*this, "MnuHelp"};
  vb::ControlArray<vb::Menu> MnuAbout{*this, "MnuAbout", &MnuHelp};

  // Pop-up menus with invisible titles.
  vb::Menu MnuPopPlayer{*this, "MnuPopPlayer"};
  vb::ControlArray<vb::Menu> MnuPlayer{*this, "MnuPlayer", &MnuPopPlayer};
  vb::ControlArray<vb::Menu> MnuOrder{*this, "MnuOrder", &DesignedUpTo(MnuPlayer, 7)};
  vb::Menu MnuPopScroll{*this, "MnuPopScroll"};
  vb::Menu MnuScroll{*this, "MnuScroll", &MnuPopScroll};
  vb::Menu MnuPopPrint{*this, "MnuPopPrint"};
  vb::ControlArray<vb::Menu> MnuPrintB{*this, "MnuPrintB", &MnuPopPrint};
  vb::Menu MnuPopNA{*this, "MnuPopNA"};
  vb::Menu MnuNA{*this, "MnuNA", &MnuPopNA};
  // The totals list's pop-up: MnuList(2) "&Week By Week" carries MnuListP, whose items from 2 on name players.
  vb::Menu MnuPopList{*this, "MnuPopList"};
  vb::ControlArray<vb::Menu> MnuList{*this, "MnuList", &MnuPopList};
  vb::ControlArray<vb::Menu> MnuListP{*this, "MnuListP", &DesignedUpTo(MnuList, 2)};
  // MnuList(4) "&Reports" carries Make Report and View Report.
  vb::ControlArray<vb::Menu> MnuReMake{*this, "MnuReMake", &DesignedUpTo(MnuList, 4)};
  // The grid's pop-ups: Clear Column, the games file, a player's picks, and the player menu's submenus.
  vb::Menu MnuPopInfo{*this, "MnuPopInfo"};
  vb::Menu MnuClear{*this, "MnuClear", &MnuPopInfo};
  vb::Menu MnuPopGames{*this, "MnuPopGames"};
  vb::Menu MnuGames{*this, "MnuGames", &MnuPopGames};
  vb::Menu MnuPopPicks{*this, "MnuPopPicks"};
  vb::ControlArray<vb::Menu> MnuPicks{*this, "MnuPicks", &MnuPopPicks};
  vb::ControlArray<vb::Menu> MnuAdd{*this, "MnuAdd", &DesignedUpTo(MnuPlayer, 4)};
  vb::ControlArray<vb::Menu> MnuPlayers{*this, "MnuPlayers", &DesignedUpTo(MnuPlayer, 6)};

private:
  // Places the members of a menu array up to `index` (so a submenu can hang on the last one) and returns it.
  static vb::Menu& DesignedUpTo(vb::ControlArray<vb::Menu>& items, int index);
  // The window as designed (app/window/main_window_design.cpp): controls, in-grid editors, menus and pop-ups.
  void PlaceControls();
  void PlaceGridEditors();
  void PlaceRowLabels();
  void PlaceScrollButtons();
  void BuildMenus();
  void BuildPopupMenus();
  void PlaceTotalsButtons();
  int weekDirty_ = 0;
  std::string shownSeasonFile_;
  std::unique_ptr<FrmOptions> options_;
  std::unique_ptr<FrmNew> seasonDialog_;
  Subsystems parts_;
  TextWidths cellTextWidths_;
};

}  // namespace vd
