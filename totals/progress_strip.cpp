/*
 * Puts away the progress strip: both controls hidden, one pause so the window repaints, then the
 * strip wiped.
 */
#include "totals/progress_strip.h"

#include "app/long_operation.h"
#include "app/main_window.h"
#include "platform/forms/services.h"

namespace vd {

void HideProgressStrip(FrmVandreth& w) {
  w.ProgBar.SetVisible(false);
  w.PicBar.SetVisible(false);
  vb::Pause(StepPauseSeconds);
  ClearProgressStrip(w);
}

}  // namespace vd
