/*
 * Binds the hook and side-window references into the window's parts, and runs the program's end.
 */
#include "app/window/window_hooks_role.h"

#include "app/window/main_window_parts.h"
#include "app/window/window_helpers.h"

namespace vd {

WindowHooksRole::WindowHooksRole(MainWindowParts& parts)
    : OLE(parts.OLE),
      ProgramEnded(parts.ProgramEnded),
      EndHook(parts.EndHook),
      SplashWindow(parts.SplashWindow),
      PicksFilesWindow(parts.PicksFilesWindow),
      AboutBox(parts.AboutBox),
      StatsWindow(parts.StatsWindow),
      PickSheetWindow(parts.PickSheetWindow),
      PrintStatsHook(parts.PrintStatsHook),
      PicksPlayerChooser(parts.PicksPlayerChooser),
      UnloadPicksFilesWindow(parts.UnloadPicksFilesWindow),
      DisablePicksGetButton(parts.DisablePicksGetButton),
      ToolsItem(parts.ToolsItem),
      BeforeWeekStore(parts.BeforeWeekStore),
      parts_(parts) {}

void WindowHooksRole::EndProgram() const {
  // Raised before any other step, so the flag is already up even if a later step throws.
  ProgramEnded = true;
  UnloadSplash(SplashWindow);
  parts_.Window.Hide();
  // EndHook is optional; when it is unset, the end only unloads the splash and hides the window.
  if (EndHook) EndHook();
}

}  // namespace vd
