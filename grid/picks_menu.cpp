#include "grid/picks_menu.h"

#include "app/main_window.h"
#include "grid/cell_geometry.h"

namespace vd {

void ShowPicksMenu(FrmVandreth& w, int BelowCell) {
  if (BelowCell == 0) return w.PopupMenu(w.MnuPopPicks);
  const CellRect cell = CurrentCellInWindow(w);
  w.PopupMenu(w.MnuPopPicks, static_cast<float>(cell.Left), static_cast<float>(cell.Top + cell.Height));
}

}  // namespace vd
