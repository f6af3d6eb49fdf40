#include "totals/progress_strip.h"

#include "app/long_operation.h"
#include "app/main_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"

namespace vd {

void HideProgressStrip(FrmVandreth& w) {
  w.ProgBar.SetVisible(false);
  w.PicBar.SetVisible(false);
  vb::Pause(StepPauseSeconds);
  vb::PictureBox& strip = w.PicBar;
  strip.Cls();
  const vb::Color fill = strip.FillColor();
  strip.SetDrawMode(vb::vbCopyPen);
  strip.SetFillColor(strip.BackColor());
  strip.Line(0, 0, static_cast<float>(strip.Width()), static_cast<float>(strip.Height()), strip.BackColor(), true, true);
  strip.SetFillColor(fill);
}

}  // namespace vd
