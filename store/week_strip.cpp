// The status strip as the week store uses it: shown and hidden with its hidden bar label, a status text, a bar.
#include <algorithm>

#include "app/long_operation.h"
#include "app/main_window.h"
#include "store/week_store_steps.h"

namespace vd::weekstore {

void ShowStrip(FrmVandreth& w) {
  w.PicBar.SetVisible(true);
  w.ProgBar.SetVisible(true);
}

void HideStrip(FrmVandreth& w) {
  w.ProgBar.SetVisible(false);
  w.PicBar.SetVisible(false);
}

void DrawStrip(FrmVandreth& w, const std::string& text, float x, double share) {
  const int bar = static_cast<int>(std::clamp(share, 0.0, 1.0) * w.PicBar.Width());
  w.ProgBar.SetWidth(bar);
  DrawProgressStrip(w, text, x, bar);
}

}  // namespace vd::weekstore
