/*
 * Sizes the week grid when a week loads: ShownColumnsEnd finds where the window's shown columns
 * end, and FitColumnCount sets the count from that and the week's needs, then formats columns from
 * 7 on that lack the standard width.
 */
#include "store/week_columns.h"

#include "app/window/column_format.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"

namespace vd::weekstore {

namespace {

constexpr int FirstFittedColumn = 7;

}  // namespace

int ShownColumnsEnd(const WeekGridRole& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  // Hidden game columns do not end what the window shows.
  for (int c = g.LeftCol(); c < g.Cols(); ++c)
    if (g.ColWidth(c) > 0 && !g.ColIsVisible(c)) return c + 2;
  return g.Cols();
}

void FitColumnCount(WindowRoles<WeekGridRole, MailboxRole> w, int needed) {
  vb::FlexGrid& g = w.FlexGrid;
  const int shown = ShownColumnsEnd(w);
  if (shown < needed) {
    if (g.Cols() != needed) g.SetCols(needed);
  } else {
    // When the window shows at least `needed` columns, the count becomes the shown end, which may
    // drop columns past it.
    g.SetCols(shown);
  }
  const int standard = w.CmbTeam.Width();
  for (int c = FirstFittedColumn; c < g.Cols(); ++c) {
    if (g.ColWidth(c) == standard) continue;
    FormatGridColumn(w, c);
  }
}

}  // namespace vd::weekstore
