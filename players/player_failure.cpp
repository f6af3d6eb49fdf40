/*
 * Runs a player command's database step. A VbError rolls back the grid changes, gives the window
 * back and reports the error number.
 */
#include "players/player_failure.h"

#include "app/window/long_operation.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/vb_error.h"
#include "players/player_messages.h"

namespace vd {

bool RunPlayerCommand(WindowRoles<WeekGridRole, WindowRole> w, const char* title, const std::function<void()>& command,
                      const std::function<void()>& putBack) {
  try {
    command();
    return true;
  } catch (const vb::VbError& e) {
    // Only VbError is caught; the rollback runs before the window is re-enabled and the message is
    // shown.
    putBack();
    HideProgressStrip(w);
    ClearProgressStrip(w);
    w.SetEnabled(true);
    w.FlexGrid.SetRedraw(true);
    vb::Screen.SetMousePointer(vb::vbDefault);
    ShowPlayerFailure(e.Number, title);
    return false;
  }
}

}  // namespace vd
