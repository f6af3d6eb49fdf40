/*
 * Closes the companion picks windows and changes a form's topmost state. The closing calls nest:
 * ClosePicksWindowsBeforeDialog calls ClosePicksWindows, which calls ClosePicksBrowser.
 * ClosePicksBrowser closes the window by title only while its document slot reports the program
 * running. Each topmost helper first moves the form to its own place and size, then changes its
 * topmost state.
 */
#include "app/window/window_helpers.h"

#include "app/window/long_operation.h"
#include "app/window/document_slots.h"
#include "app/window/window_hooks_role.h"
#include "platform/forms/form.h"
#include "platform/forms/services.h"
#include "platform/shell/window_titles.h"

namespace vd {

void WindowExist() noexcept {
  try {
    // Any exception is swallowed so that the noexcept promise holds.
    vb::CloseWindowByTitle(PicksBrowserTitle);
  } catch (...) {
    // the companion closes itself or not; nobody is told
  }
}

void ClosePicksBrowser(WindowHooksRole& main) noexcept {
  if (main.OLE(PicksBrowserSlot).ProgramRuns()) WindowExist();
}

void ClosePicksWindows(WindowHooksRole& main) {
  ClosePicksBrowser(main);
  // The hook is optional; without it, only the PicksBrowser is closed.
  if (main.UnloadPicksFilesWindow) main.UnloadPicksFilesWindow();
}

void ClosePicksWindowsBeforeDialog(WindowHooksRole& main) {
  // Read before the windows close, because afterwards the window would no longer be shown and the
  // pause would be skipped.
  const bool picksShown = main.PicksFilesWindow && main.PicksFilesWindow->Visible();
  ClosePicksWindows(main);
  if (picksShown) vb::Pause(StepPauseSeconds);
}

void UnloadSplash(vb::Form* splash) {
  // A null or unloaded splash window is left alone, so a second call does nothing.
  if (splash && splash->Loaded()) splash->Unload();
}

void MakeTopmost(vb::Form& dialog) {
  // Re-applies the form's own place and size before its topmost state changes.
  dialog.Move(dialog.Left(), dialog.Top(), dialog.Width(), dialog.Height());
  dialog.SetTopmost(true);
  // Shows the form without taking activation from the active window. Setting it visible and
  // calling ZOrder(0) then bring it to the front.
  dialog.ShowNoActivate();
  dialog.SetVisible(true);
  dialog.ZOrder(0);
}

void KeepTopmost(vb::Form& window) {
  window.Move(window.Left(), window.Top(), window.Width(), window.Height());
  window.SetTopmost(true);
  window.ShowNoActivate();
}

void DropTopmost(vb::Form& dialog) {
  dialog.Move(dialog.Left(), dialog.Top(), dialog.Width(), dialog.Height());
  // Only the topmost flag is cleared; visibility and activation are left as they are.
  dialog.SetTopmost(false);
}

}  // namespace vd
