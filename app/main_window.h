#pragma once
// The main window: the week grid, the week list, the status line, the menus, the hidden mailbox controls,
// and the state every subsystem shares while the program runs.

#include <functional>
#include <memory>
#include <string>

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
#include "app/document_slots.h"

namespace vb::dao {
class Database;
}

namespace vd {

class FrmOptions;
class SeasonStore;
class SeasonFileCare;
class WeekStore;
class TotalsList;

// RunState values.
enum RunStateValue { Idle = 0, CancelRequested = 1, GridSelfMove = 2, CarryPlayers = 3 };

// Directions of the automatic column scrolling: the index of the last scroll button used.
enum AutoScrollDirection { LeftByGroup = 0, LeftByOne = 1, RightByOne = 2, RightByGroup = 3 };

class FrmVandreth : public vb::Form {
public:
  FrmVandreth();
  ~FrmVandreth() override;

  // --- Shared state.
  std::unique_ptr<vb::dao::Database> SeasonDb;
  std::string ShownSeason() const { return LblPlayer(2).Caption(); }
  void SetShownSeason(const std::string& name) { LblPlayer(2).SetCaption(name); }
  std::string ShownWeek;
  int WeekDirty() const { return weekDirty_; }
  // Setting 1 shows the undo items, as every change of the week must.
  void SetWeekDirty(int dirty);
  int EditCol = 0;
  int EditRow = 3;
  int RunState = Idle;
  int AutoScrollDir = LeftByOne;
  std::string WeekScoreTemplate;
  FrmOptions& Options() const { return *options_; }

  // The subsystems' procedures, one object each, working on this window.
  SeasonStore& season() const { return *season_; }
  SeasonFileCare& fileCare() const { return *fileCare_; }
  WeekStore& store() const { return *store_; }
  TotalsList& totals() const { return *totals_; }

  // The hidden week player list and the row highlight flag keep their values in controls, as their readers expect.
  vb::ComboBox& WeekPlayerList() { return CmbPlayers; }
  bool RowHighlightOn() const;

  // --- Values one operation hands to the next.
  std::string SeasonFileArg;
  std::string BackupCheck;
  std::string PreviousSeasonName;
  std::string PreviousSeasonFile;
  int WeeksToAdd = 0;
  int NewColumnMark = 0;
  int KeyCommitMark = 0;
  std::string SearchTarget;
  int GroupStepSize = 0;
  int ScrollPassCount = 0;
  float GridDropX = 0;
  int PlayerItemIndex = 0;

  // --- Set-up, run by the start-up once the season database is open (A to D) and once the window shows (E).
  void SetUpWindow();           // A
  void SetUpWeekGrid();         // B
  void LoadSettings();          // C
  void MeasureWeekScoreTemplate();  // D
  void SetUpAfterShow();        // E

  // The Tools items; 5 opens the Options window.
  void MnuTool_Click(int Index);

  // --- Start-up and end (app/startup.cpp, app/program_end.cpp).
  // The start-up, run when the splash window loads this window: shown and ready afterwards, or the program ended.
  void Form_Load();
  void Form_Activate();
  // The program's End: the splash goes, this window hides, ProgramEnded stays up and EndHook (the event loop's
  // quit) runs; no unload handler runs.
  void EndProgram();
  bool ProgramEnded = false;
  std::function<void()> EndHook;
  // Closing the window closes the season and leaves it compacted with a fresh backup copy, then ends.
  void CloseSeasonAtExit();
  // The splash window while the start-up runs; the start-up hides, shows and unloads it.
  vb::Form* SplashWindow = nullptr;
  // The picks files window while it is loaded: the main window keeps it on top when activated.
  vb::Form* PicksFilesWindow = nullptr;

  // The week list: its focus ends the edit; a change of its selection leaves the shown week for the chosen one.
  void CmbWeek_GotFocus();
  void CmbWeek_Click();
  // Told of each week-store mode a week switch runs, just before it runs, so the state it hands over can be seen.
  std::function<void(int Mode)> BeforeWeekStore;

  // The width of a text in the grid's cell font, in twips, measured by the auto-sized MeasureLabel.
  int MeasureText(const std::string& text);

  // --- The grid's mouse, the winner editor and winner marking (grid/grid_mouse.cpp, grid/winner_editor.cpp,
  // grid/winner_marking.cpp).
  void FlexGrid_MouseDown(int Button, int Shift, float X, float Y);
  void LstScore_MouseDown(int Button, int Shift, float X, float Y);
  void TxtScore_DblClick(int Index);
  void TxtScore_KeyPress(int Index, int& KeyAscii);
  void TxtScore_KeyDown(int Index, int& KeyCode, int Shift);
  void TxtScore_Change(int Index);
  // Recolours the picks of the current game row against its winner (Row = RowSel; EditCol is current afterwards).
  void MarkCorrectPicks();
  // Rewrites the week and year-to-date cells of the selected column (0) or of every player column (1).
  void RefreshPlayerTotals(int Scope);

  // --- Controls.
  vb::Frame FrmTool{*this, "FrmTool"};
  vb::ControlArray<vb::CommandButton> CmdTool{*this, "CmdTool"};
  vb::ComboBox CmbWeek{*this, "CmbWeek"};
  vb::Label LblTitle{*this, "LblTitle"};

  vb::Frame FrmGrid{*this, "FrmGrid"};
  vb::FlexGrid FlexGrid{*this, "FlexGrid"};
  vb::ControlArray<vb::OptionButton> OptSelect{*this, "OptSelect"};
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
  vb::TimerControl Timer1{*this, "Timer1"};

  // The progress strip's companions: ProgBar's width is the bar's length; LblFrm(1) is the cancel notice.
  vb::Label ProgBar{*this, "ProgBar"};
  vb::ControlArray<vb::Label> LblFrm{*this, "LblFrm"};

  // OLE(0) to OLE(9): one slot per kind of document opened in its registered program.
  DocumentSlots OLE;

  // The commit of the open editor of a kind (0 name, 1 points, 2 winner), run by the end of an edit; it leaves
  // "" or "Stop" in the RequestWord.
  std::function<void(int Kind)> CommitEdit;

  // Whether a key is held down at this moment (the highlight follows the cursor while Up or Down is held).
  std::function<bool(int KeyCode)> KeyHeld = [this](int KeyCode) { return KeyCode != 0 && FlexGrid.KeyHeldDown() == KeyCode; };

  // The column scroll buttons: 0 left by a group, 1 left by one, 2 right by one, 3 right by a group.
  vb::ControlArray<vb::CommandButton> CmdScroll{*this, "CmdScroll"};

  // Menu bar.
  vb::Menu MnuFileTitle{*this, "MnuFileTitle"};
  vb::ControlArray<vb::Menu> MnuFile{*this, "MnuFile", &MnuFileTitle};
  vb::ControlArray<vb::Menu> MnuPrint{*this, "MnuPrint", &DesignedUpTo(MnuFile, 4)};
  vb::ControlArray<vb::Menu> MnuPrtFile{*this, "MnuPrtFile", &DesignedUpTo(MnuFile, 5)};
  vb::Menu MnuAllPlayers{*this, "MnuAllPlayers"};
  vb::Menu MnuReports{*this, "MnuReports"};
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
  vb::Menu MnuPopOrder{*this, "MnuPopOrder"};
  vb::ControlArray<vb::Menu> MnuOrder{*this, "MnuOrder", &MnuPopOrder};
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
  void PlaceControls();
  void BuildMenus();
  int weekDirty_ = 0;
  std::unique_ptr<FrmOptions> options_;
  std::unique_ptr<SeasonStore> season_;
  std::unique_ptr<SeasonFileCare> fileCare_;
  std::unique_ptr<WeekStore> store_;
  std::unique_ptr<TotalsList> totals_;
};

}  // namespace vd
