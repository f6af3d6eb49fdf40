/*
 * Runs a week save or load so that a VbError leaves the window enabled with the default pointer,
 * with one general message unless the week store showed its own.
 */
#include "app/week_command.h"

#include "app/window/main_window.h"
#include "app/window/product_title.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/vb_error.h"
#include "store/store_messages.h"
#include "store/week_store.h"

namespace vd {

void WeekCommand::Store(SaveLoadMode Mode) {
  try {
    w_.store().SaveLoadWeek(Mode);
  } catch (const vb::VbError&) {
    // the store shows its message only while the window is shown
    storeTold_ = w_.Visible();
    throw;
  }
}

bool WeekCommand::Run(const std::function<void()>& body) {
  try {
    body();
  } catch (const vb::VbError& e) {
    w_.SetEnabled(true);
    vb::Screen.SetMousePointer(vb::vbDefault);
    if (!storeTold_)
      vb::MsgBox(WithErrorNumber("Vandreth has encountered an error.", e.Number), vb::vbExclamation, ProductTitle);
    return false;
  }
  return true;
}

}  // namespace vd
