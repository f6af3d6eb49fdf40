#pragma once
// The hooks the wiring sets and the windows and documents the main window keeps beside it: the splash, the picks
// files window, the About, Stats and pick sheet windows, the document slots, and the program's end.

#include <functional>
#include <memory>

#include "app/window/save_load_mode.h"

namespace vb {
class ComboBox;
class Form;
class ListBox;
}  // namespace vb

namespace vd {

class DocumentSlots;
class FrmAbout;
struct MainWindowParts;

struct WindowHooksRole {
  explicit WindowHooksRole(MainWindowParts& parts);

  // OLE(0) to OLE(9): one slot per kind of document opened in its registered program.
  DocumentSlots& OLE;

  // The program's End: the splash goes, the window hides, ProgramEnded stays up and EndHook (the event loop's quit)
  // runs; no unload handler runs.
  void EndProgram() const;
  bool& ProgramEnded;
  std::function<void()>& EndHook;
  // The splash window while the start-up runs; the start-up hides, shows and unloads it.
  vb::Form*& SplashWindow;
  // The picks files window while it is loaded: the main window keeps it on top when activated.
  vb::Form*& PicksFilesWindow;
  // The last About box opened; each opening makes a new one.
  std::unique_ptr<FrmAbout>& AboutBox;
  // The last Stats window (FrmStats); each season statistics command makes a new one.
  std::unique_ptr<vb::Form>& StatsWindow;
  // The last pick sheet window (FrmPicGrid); each Player Sheet command makes a new one.
  std::unique_ptr<vb::Form>& PickSheetWindow;
  // Prints the Stats window's list; the wiring sets it (the printout is the output's).
  std::function<void(const vb::ListBox& list)>& PrintStatsHook;
  // Its "Get Picks For:" chooser, which the player commands keep in step with the grid while the window is shown.
  vb::ComboBox*& PicksPlayerChooser;
  // Unloads the picks files window when it is shown; the wiring sets it (the window is the picks import's).
  std::function<void()>& UnloadPicksFilesWindow;
  // Disables its "&Get Picks" button when it is loaded (a removed player's name has left the chooser); the wiring
  // sets it.
  std::function<void()>& DisablePicksGetButton;
  // Runs a Tools item as its menu does (5 opens the Options window); the window sets it.
  std::function<void(int Index)>& ToolsItem;
  // Told of each week-store mode a week switch runs, just before it runs, so the state it hands over can be seen.
  std::function<void(SaveLoadMode Mode)>& BeforeWeekStore;

private:
  MainWindowParts& parts_;
};

}  // namespace vd
