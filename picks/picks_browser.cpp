#include "picks/picks_browser.h"

#include "app/window/document_slots.h"
#include "app/window/window_helpers.h"
#include "app/window/window_hooks_role.h"
#include "platform/files/file_ops.h"
#include "platform/files/known_folders.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/shell/child_processes.h"
#include "platform/shell/window_titles.h"
#include "platform/text/search.h"
#include "platform/vb_error.h"

namespace vd {

namespace {

bool UnableToRun(const vb::CommandButton& button) {
  return vb::SameText(button.Caption(), ExplorerUnavailableCaption);
}

// The browser's window is ours to close by its title: closing it ends the program. Only the one started last is
// registered, so a browser that ended by itself leaves no title behind once another starts.
void RegisterBrowserTitle(vb::ProcessId browser) {
  static vb::WindowToken token = 0;
  if (token) vb::UnregisterWindowTitle(token);
  token = vb::RegisterWindowTitle(PicksBrowserTitle, [browser] {
    vb::EndChild(browser);
    vb::UnregisterWindowTitle(token);
    token = 0;
  });
}

}  // namespace

std::string PicksBrowserProgram() { return vb::ProgramFolder() + "/" + PicksBrowserFile; }

bool PicksBrowserRuns(const WindowHooksRole& w) { return w.OLE(PicksBrowserSlot).ProgramRuns(); }

void OfferExplorerButton(const WindowHooksRole& w, vb::CommandButton& button) {
  if (PicksBrowserRuns(w)) return button.SetEnabled(false);
  const bool there = vb::FileExists(PicksBrowserProgram());
  button.SetEnabled(there);
  button.SetCaption(there ? ExplorerCaption : ExplorerUnavailableCaption);
}

void RefreshExplorerButton(const WindowHooksRole& w, vb::CommandButton& button) {
  button.SetEnabled(!PicksBrowserRuns(w) && !UnableToRun(button));
  if (vb::Screen.MousePointer() != vb::vbDefault) vb::Screen.SetMousePointer(vb::vbDefault);
}

// The button is disabled once the browser runs: disabling the focused button moves the focus, whose arrival
// elsewhere applies the refresh rule, which must find the browser running. The window gives up its place above the
// others first, as for a file it opens, so that the browser comes up in front of it.
bool StartPicksBrowser(WindowHooksRole& w, vb::CommandButton& button, const std::string& folder) {
  bool started = false;
  if (!PicksBrowserRuns(w) && !UnableToRun(button)) {
    try {
      vb::ChDir(folder);
      DropTopmost(button.Parent());
      vb::DocumentSlot& slot = w.OLE(PicksBrowserSlot);
      slot.Run({PicksBrowserProgram()});
      RegisterBrowserTitle(slot.Process());
      started = true;
    } catch (const vb::VbError&) {
      // the companion is a convenience: the button stays disabled, nobody is told
    }
  }
  button.SetEnabled(false);
  vb::ChDir(vb::ProgramFolder());
  return started;
}

}  // namespace vd
