#pragma once
// The picks import's object on the main window: it keeps the picks files window while it is loaded, and tells the
// state of its alias option, which the parser reads also while that window is not loaded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

class FrmFile;

class PicksImport {
public:
  explicit PicksImport(
      WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> main);
  ~PicksImport();
  PicksImport(const PicksImport&) = delete;
  PicksImport& operator=(const PicksImport&) = delete;

  // The picks files window while it is loaded, shown or not; null otherwise.
  FrmFile* Window() const;
  bool WindowShown() const;
  // A fresh window for the set-up, loaded; the one before is unloaded and goes.
  FrmFile& NewWindow();
  // Unloads the window when it is shown.
  void UnloadWindow();
  // The window, when loaded, enabled or disabled with the main window's long work.
  void EnableWindow(bool on);

  // "Look for Team &Alias": the window's check box while it is loaded, else the setting it would load.
  bool LookForTeamAlias() const;

  // DroppedFileList: the picks files a drop on the grid took, full paths sorted ignoring case, for the batch.
  std::vector<std::string> DroppedFileList;

  // The search of the drive for picks files, run once its question is answered; set where the search is built.
  std::function<void()> SearchForPicks;

private:
  WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> main_;
  std::unique_ptr<FrmFile> window_;
};

}  // namespace vd
