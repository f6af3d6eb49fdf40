#include "grid/row_label_hover.h"

#include "app/main_window.h"
#include "grid/week_grid_layout.h"

namespace vd {

void RestoreLitRowLabels(FrmVandreth& w) {
  const auto lit = [&w](int i) { return w.LblHiLite.Exists(i) && w.LblHiLite(i).ForeColor() == HoverColor; };
  for (int i = HeaderRow; i <= YtdRow; ++i)
    if (lit(i)) w.LblHiLite(i).SetForeColor(DefaultForeColor);
  for (int i = FirstGameRow; i <= TieBreakerRow; ++i) {
    if (!lit(i)) continue;
    w.LblHiLite(i).SetForeColor(DefaultForeColor);
    return;
  }
}

}  // namespace vd
