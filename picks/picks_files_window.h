#pragma once
// The picks files window FrmFile: a drive, folder and file list of picks files, the chooser "Get Picks For:" and
// the alias option. It reads no file itself: "&Get Picks" asks the main window through ChkPicks to load one file
// or many; it also starts the companion PicksBrowser and hands the blank-pick keys to the main window.

#include <functional>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/shell/document_slot.h"

namespace vd {

// The PicksRequest values ChkPicks takes.
enum PicksRequestValue { OnePlayerFile = 1, ManyPlayerFiles = 2 };

inline constexpr const char* PicksFilesCaption = " Player Picks Files";
inline constexpr const char* PicksFilesPattern = "*.txt;*.eml";

// The buttons CmdFile(0) to CmdFile(3).
enum PicksFilesButton { GetPicksButton = 0, CloseButton = 1, HelpListButton = 2, ExplorerButton = 3 };

class FrmFile : public vb::Form {
public:
  explicit FrmFile(WindowRoles<WeekGridRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> main);
  ~FrmFile() override { ReleaseView(); }

  // SelectedFileCount: the selected files as the last click counted them, 2 meaning two or more.
  int SelectedFileCount = 0;

  // The SelectionGuard: "Stop" in Label1(2) while the window changes its chooser or its list itself.
  bool SelectionGuardSet() const;
  // Runs the change with the guard set, and clears it afterwards.
  void UnderSelectionGuard(const std::function<void()>& change);
  // The guard set or cleared for a longer run of changes (a batch's gathering).
  void SetSelectionGuard(bool on);
  // The second entry given the text, chosen or not; the chooser keeps its order.
  void SetManyFilesEntry(const std::string& text, bool choose);
  // The chooser's entry at position 1: ManyFilesEntry or SelectedFilesEntry.
  std::string ManyFilesEntryText() const { return CmbPlayers.List(1); }
  // Hides the counter of files read by the last batch.
  void HideFileCounter() { Label1(1).SetVisible(false); }
  void EnableGetPicks(bool on);
  // Nothing chosen, under the guard.
  void ClearChoice();
  bool CurrentFileSelected() const;

  vb::Frame Frame1{*this, "Frame1"};
  vb::DriveListBox Drive1{*this, "Drive1"};
  vb::DirListBox Dir1{*this, "Dir1"};
  vb::FileListBox File1{*this, "File1"};
  // 0 "Get Picks For:", 1 the file counter (hidden), 2 the SelectionGuard (hidden).
  vb::ControlArray<vb::Label> Label1{*this, "Label1"};
  vb::ComboBox CmbPlayers{*this, "CmbPlayers"};
  vb::CheckBox ChkAlias{*this, "ChkAlias"};
  vb::ControlArray<vb::CommandButton> CmdFile{*this, "CmdFile"};
  // The help list, shown under the frame by CmdFile(2).
  vb::ListBox List1{*this, "List1"};
  // Opens a picks file in its registered program.
  vb::DocumentSlot OLE;

  // The file list's pop-up menu, never on a menu bar: MnuFile(0) carries MnuGet, MnuFile(1) MnuDel.
  vb::Menu MnuPopUp{*this, "MnuPopUp"};
  vb::ControlArray<vb::Menu> MnuFile{*this, "MnuFile", &MnuPopUp};
  vb::ControlArray<vb::Menu> MnuGet{*this, "MnuGet", &ItemUpTo(MnuFile, 0)};
  vb::ControlArray<vb::Menu> MnuDel{*this, "MnuDel", &ItemUpTo(MnuFile, 1)};

private:
  static vb::Menu& ItemUpTo(vb::ControlArray<vb::Menu>& items, int index);
  void BuildPopupMenu();
  void WireHandlers();

  void Form_Load();
  void Form_Activate();
  void Form_KeyDown(int& KeyCode, int Shift);
  void Dir1_Change();
  void Drive1_Change();
  void File1_Click();
  void CmbPlayers_Click();
  void ChkAlias_Click();
  void CmdFile_Click(int Index);
  // The events after which the Explorer Window button is offered again when the browser has closed.
  void RefreshExplorerButton();

  void GetPicks();
  void ToggleHelpList();
  void Close();
  bool ChooserShows(const char* entry) const;
  void DeselectAllFiles();
  void ChoosePlayerOfCurrentFile();
  void ChooseEntryOfCurrentColumn();
  // A cell the blank-pick search marked, a name editor left empty, the open editors: what the grid is left with
  // when the focus comes here.
  void TidyTheGrid();

  WindowRoles<WeekGridRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> main_;
  bool loadingAlias_ = false;
};

}  // namespace vd
