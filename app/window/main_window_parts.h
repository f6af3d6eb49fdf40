/*
 * Holds every control of the main window as a member built against the window in declaration
 * order, along with the state, hooks and owned child windows that commands share. C++ destroys
 * members in reverse order, so the dialogs, subsystems and text widths declared last go before the
 * controls. For the same reason the submenu arrays go before the menus they hang on. Each submenu
 * array is declared after its parent, whose members up to the needed index DesignedUpTo places
 * first. MainWindowStorage wraps the parts in a single member so that they can be built ahead of
 * whatever binds to them.
 */
#pragma once
// What the main window's roles reach: its controls, in the order the window was designed (the order the face makes
// their widgets in, so their stacking and tab order), and the state the window keeps between commands. Only the
// window's own files see it; everything else reaches it through a role.

#include <functional>
#include <memory>
#include <string>

#include "app/window/commit_kind.h"
#include "app/window/document_slots.h"
#include "app/window/save_load_mode.h"
#include "app/window/text_widths.h"
#include "app/window/week_state_role.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"
#include "platform/richtext/picks_text_buffer.h"

namespace vb::dao {
class Database;
}

namespace vd {

class FrmAbout;
class FrmNew;
class FrmOptions;

// Roles bind to these members by reference, so the object must stay where it is for as long as any
// role built on it is in use.
struct MainWindowParts {
  explicit MainWindowParts(vb::Form& window);
  // Declared here and defined elsewhere, because the unique_ptr members hold the forward-declared
  // Database, FrmAbout, FrmNew and FrmOptions, and these can only be destroyed where those types
  // are complete.
  ~MainWindowParts();
  // Copying is deleted because the controls are tied to Window and KeyHeld captures this; a copy
  // would still read the original's FlexGrid.
  MainWindowParts(const MainWindowParts&) = delete;
  MainWindowParts& operator=(const MainWindowParts&) = delete;

  // The form every control below is built against; it has to outlive the parts.
  vb::Form& Window;

  // --- State.
  std::unique_ptr<vb::dao::Database> SeasonDb;
  std::string ShownWeek;
  int WeekDirty = 0;
  std::string ShownSeasonFile;
  // The cell being edited. The set-up steps first move it to the visitor column of the YTD row,
  // then to the first game row once the window shows, so the initial 0 and 3 hold only until then.
  int EditCol = 0;
  int EditRow = 3;
  int RunState = 0;
  int AutoScrollDir = 1;
  std::string WeekScoreTemplate;

  std::string SeasonFileArg;
  std::string BackupCheck;
  std::string PreviousSeasonName;
  std::string PreviousSeasonFile;
  int WeeksToAdd = 0;
  std::string NewColumnMark;
  int KeyCommitMark = 0;
  std::string SearchTarget;
  int GroupStepSize = 0;
  int ScrollPassCount = 0;
  float GridDropX = 0;
  int PlayerItemIndex = 0;
  int PicksListDrag = 0;
  std::string TypedGuess;
  std::string ReportOpenedMark;

  bool ProgramEnded = false;
  std::function<void()> EndHook;
  // These raw pointers point at objects owned elsewhere and are not deleted here, unlike AboutBox,
  // StatsWindow and PickSheetWindow, whose unique_ptrs delete what they own.
  vb::Form* SplashWindow = nullptr;
  vb::Form* PicksFilesWindow = nullptr;
  std::unique_ptr<FrmAbout> AboutBox;
  std::unique_ptr<vb::Form> StatsWindow;
  std::unique_ptr<vb::Form> PickSheetWindow;
  std::function<void(const vb::ListBox& list)> PrintStatsHook;
  vb::ComboBox* PicksPlayerChooser = nullptr;
  std::function<void()> UnloadPicksFilesWindow;
  std::function<void()> DisablePicksGetButton;
  std::function<void(int Index)> ToolsItem;

  // Empty std::function hooks until something assigns them; calling one before that throws
  // std::bad_function_call.
  std::function<void(SaveLoadMode Mode)> BeforeWeekStore;
  std::function<void(CommitKind Kind)> CommitEdit;
  std::function<void()> CommitName;
  // True only for a nonzero key code equal to the one the grid reports held down, so code 0 never
  // counts as held whatever the grid returns. FlexGrid is declared below, but the lambda reads it
  // only when called, after construction.
  std::function<bool(int KeyCode)> KeyHeld = [this](int KeyCode) { return KeyCode != 0 && FlexGrid.KeyHeldDown() == KeyCode; };

  // --- Controls.
  vb::Frame FrmTool{Window, "FrmTool"};
  vb::ControlArray<vb::CommandButton> CmdTool{Window, "CmdTool"};
  vb::ComboBox CmbWeek{Window, "CmbWeek"};
  vb::Label LblTitle{Window, "LblTitle"};

  vb::Frame FrmGrid{Window, "FrmGrid"};
  vb::FlexGrid FlexGrid{Window, "FlexGrid"};
  vb::ControlArray<vb::OptionButton> OptSelect{Window, "OptSelect"};
  vb::Frame FrmHiLite{Window, "FrmHiLite"};
  vb::ControlArray<vb::Label> LblHiLite{Window, "LblHiLite"};

  vb::ControlArray<vb::Label> LblPlayer{Window, "LblPlayer"};
  vb::ComboBox CmbTotals{Window, "CmbTotals"};
  vb::ControlArray<vb::CommandButton> CmdList{Window, "CmdList"};

  vb::ControlArray<vb::Label> Label1{Window, "Label1"};
  vb::Label LblPrint{Window, "LblPrint"};
  vb::CheckBox ChkPopUp{Window, "ChkPopUp"};
  vb::CheckBox ChkPicks{Window, "ChkPicks"};
  vb::TextBox TxtBreaker{Window, "TxtBreaker"};
  vb::PictureBox PicBar{Window, "PicBar"};
  vb::ComboBox CmbTeam{Window, "CmbTeam"};
  vb::ComboBox CmbPlayers{Window, "CmbPlayers"};

  vb::TextBox TxtName{Window, "TxtName"};
  vb::ListBox LstPic{Window, "LstPic"};
  vb::TextBox TxtPts{Window, "TxtPts"};
  vb::ListBox LstScore{Window, "LstScore"};
  vb::ControlArray<vb::TextBox> TxtScore{Window, "TxtScore"};
  vb::ComboBox CmbTieB{Window, "CmbTieB"};
  vb::ListBox LstNum{Window, "LstNum"};
  // Built without the window and a name, unlike the controls around it.
  vb::PicksTextBuffer RhTxBx;
  vb::TimerControl Timer1{Window, "Timer1"};

  vb::Label ProgBar{Window, "ProgBar"};
  vb::ControlArray<vb::Label> LblFrm{Window, "LblFrm"};

  DocumentSlots OLE;

  vb::ControlArray<vb::CommandButton> CmdScroll{Window, "CmdScroll"};

  vb::Menu MnuFileTitle{Window, "MnuFileTitle"};
  // Each menu array is given the item it hangs under: either a title menu or a member of a parent
  // array placed by DesignedUpTo. Every parent must therefore be declared above its submenus.
  vb::ControlArray<vb::Menu> MnuFile{Window, "MnuFile", &MnuFileTitle};
  vb::ControlArray<vb::Menu> MnuPrint{Window, "MnuPrint", &DesignedUpTo(MnuFile, 4)};
  vb::ControlArray<vb::Menu> MnuPrtFile{Window, "MnuPrtFile", &DesignedUpTo(MnuFile, 5)};
  vb::Menu MnuAllPlayers{Window, "MnuAllPlayers"};
  vb::ControlArray<vb::Menu> MnuAPlayers{Window, "MnuAPlayers", &MnuAllPlayers};
  vb::ControlArray<vb::Menu> MnuPlayerAdd{Window, "MnuPlayerAdd", &DesignedUpTo(MnuAPlayers, 1)};
  vb::ControlArray<vb::Menu> MnuPlayerRem{Window, "MnuPlayerRem", &DesignedUpTo(MnuAPlayers, 2)};
  vb::ControlArray<vb::Menu> MnuPlayerPos{Window, "MnuPlayerPos", &DesignedUpTo(MnuAPlayers, 4)};
  vb::Menu MnuReports{Window, "MnuReports"};
  vb::ControlArray<vb::Menu> MnuReport{Window, "MnuReport", &MnuReports};
  vb::ControlArray<vb::Menu> MnuReWeek{Window, "MnuReWeek", &DesignedUpTo(MnuReport, 3)};
  vb::ControlArray<vb::Menu> MnuReStats{Window, "MnuReStats", &DesignedUpTo(MnuReport, 5)};
  vb::Menu MnuTools{Window, "MnuTools"};
  vb::ControlArray<vb::Menu> MnuTool{Window, "MnuTool", &MnuTools};
  // A chain follows declaration order here: MnuStats hangs on MnuTool(0), and MnuListStats on
  // MnuStats(2), which exists only once MnuStats above is built.
  vb::ControlArray<vb::Menu> MnuStats{Window, "MnuStats", &DesignedUpTo(MnuTool, 0)};
  vb::ControlArray<vb::Menu> MnuListStats{Window, "MnuListStats", &DesignedUpTo(MnuStats, 2)};
  vb::ControlArray<vb::Menu> MnuViewer{Window, "MnuViewer", &DesignedUpTo(MnuTool, 2)};
  vb::ControlArray<vb::Menu> MnuSpread{Window, "MnuSpread", &DesignedUpTo(MnuTool, 3)};
  vb::ControlArray<vb::Menu> MnuSStyle{Window, "MnuSStyle", &DesignedUpTo(MnuSpread, 0)};
  vb::Menu MnuHelp{Window, "MnuHelp"};
  vb::ControlArray<vb::Menu> MnuAbout{Window, "MnuAbout", &MnuHelp};

  vb::Menu MnuPopPlayer{Window, "MnuPopPlayer"};
  vb::ControlArray<vb::Menu> MnuPlayer{Window, "MnuPlayer", &MnuPopPlayer};
  vb::ControlArray<vb::Menu> MnuOrder{Window, "MnuOrder", &DesignedUpTo(MnuPlayer, 7)};
  vb::Menu MnuPopScroll{Window, "MnuPopScroll"};
  vb::Menu MnuScroll{Window, "MnuScroll", &MnuPopScroll};
  vb::Menu MnuPopPrint{Window, "MnuPopPrint"};
  vb::ControlArray<vb::Menu> MnuPrintB{Window, "MnuPrintB", &MnuPopPrint};
  vb::Menu MnuPopNA{Window, "MnuPopNA"};
  vb::Menu MnuNA{Window, "MnuNA", &MnuPopNA};
  vb::Menu MnuPopList{Window, "MnuPopList"};
  vb::ControlArray<vb::Menu> MnuList{Window, "MnuList", &MnuPopList};
  vb::ControlArray<vb::Menu> MnuListP{Window, "MnuListP", &DesignedUpTo(MnuList, 2)};
  vb::ControlArray<vb::Menu> MnuReMake{Window, "MnuReMake", &DesignedUpTo(MnuList, 4)};
  vb::Menu MnuPopInfo{Window, "MnuPopInfo"};
  vb::Menu MnuClear{Window, "MnuClear", &MnuPopInfo};
  vb::Menu MnuPopGames{Window, "MnuPopGames"};
  vb::Menu MnuGames{Window, "MnuGames", &MnuPopGames};
  vb::Menu MnuPopPicks{Window, "MnuPopPicks"};
  vb::ControlArray<vb::Menu> MnuPicks{Window, "MnuPicks", &MnuPopPicks};
  // These hang on MnuPlayer(4) and MnuPlayer(6). They are declared after MnuOrder, which already
  // placed MnuPlayer up to 7, so both calls ask for members that are already there.
  vb::ControlArray<vb::Menu> MnuAdd{Window, "MnuAdd", &DesignedUpTo(MnuPlayer, 4)};
  vb::ControlArray<vb::Menu> MnuPlayers{Window, "MnuPlayers", &DesignedUpTo(MnuPlayer, 6)};

  // Gone before the controls, as the windows and objects that may still reach them.
  std::unique_ptr<FrmOptions> Options;
  std::unique_ptr<FrmNew> SeasonDialog;
  WindowSubsystems Subsystems;
  TextWidths CellTextWidths;

private:
  // Places the members of a menu array up to `index` (so a submenu can hang on the last one) and returns it.
  static vb::Menu& DesignedUpTo(vb::ControlArray<vb::Menu>& items, int index);
};

// The parts made before the roles, so that each role binds to parts that exist.
struct MainWindowStorage {
  // The window reference goes straight to the parts, the only member, so building this builds
  // every control.
  explicit MainWindowStorage(vb::Form& window) : Parts(window) {}
  MainWindowParts Parts;
};

}  // namespace vd
