/*
 * Handles clicks on the main window's surface and its resizing. The work is passed on to the
 * command preamble, the totals list's drop handler, the editor hiding and the closing of the picks
 * windows.
 */
#include "app/window_surface.h"

#include "app/window/main_window.h"
#include "app/window/window_helpers.h"
#include "grid/command_preamble.h"
#include "grid/editors_shown.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"

namespace vd {

namespace {
constexpr int TotalsCaptionLabel = 1;
constexpr int SortButton = 3;
constexpr double MinimisePause = 0.1;
}  // namespace

void SurfaceClicked(FrmVandreth& w) { CommandPreamble(w, Preamble::WindowClick); }

void StatusLabelClicked(FrmVandreth& w, int Index) {
  if (Index == TotalsCaptionLabel) {
    // The drop handler is optional; when it is unset, clicking the caption does nothing more.
    if (w.CmbTotals.DropButtonClick) w.CmbTotals.DropButtonClick();
    return;
  }
  // Any other label gives the grid the focus and hides the sort button CmdList(3).
  w.FlexGrid.SetFocus();
  w.CmdList(SortButton).SetVisible(false);
}

void WindowResized(FrmVandreth& w) {
  HideEditors(w, true);
  // The editors hide on every resize. Only a visible window that is minimised closes the picks
  // windows and pauses for 0.1 seconds.
  if (!w.Visible() || w.WindowState() != vb::vbMinimized) return;
  ClosePicksWindows(w);
  vb::Pause(MinimisePause);
}

}  // namespace vd
