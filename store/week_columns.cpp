#include "store/week_columns.h"

#include "app/main_window.h"
#include "grid/week_grid_layout.h"

namespace vd::weekstore {

namespace {

constexpr int FirstFittedColumn = 7;
constexpr int CentreCentre = 4;
constexpr int CentreBottom = 5;

void FormatCell(vb::FlexGrid& g, int row, int col, int alignment, bool bold) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellBackColor(HeaderBackColor);
  g.SetCellAlignment(alignment);
  if (bold) g.SetCellFontBold(true);
}

}  // namespace

int ShownColumnsEnd(const FrmVandreth& w) {
  const vb::FlexGrid& g = w.FlexGrid;
  // Hidden game columns do not end what the window shows.
  for (int c = g.LeftCol(); c < g.Cols(); ++c)
    if (g.ColWidth(c) > 0 && !g.ColIsVisible(c)) return c + 2;
  return g.Cols();
}

void FitColumnCount(FrmVandreth& w, int needed) {
  vb::FlexGrid& g = w.FlexGrid;
  const int shown = ShownColumnsEnd(w);
  if (shown < needed) {
    if (g.Cols() != needed) g.SetCols(needed);
  } else {
    g.SetCols(shown);
  }
  const int standard = w.CmbTeam.Width();
  for (int c = FirstFittedColumn; c < g.Cols(); ++c) {
    if (g.ColWidth(c) == standard) continue;
    g.SetColWidth(c, standard);
    FormatPlayerColumn(w, c);
  }
}

void FormatPlayerColumn(FrmVandreth& w, int c) {
  vb::FlexGrid& g = w.FlexGrid;
  FormatCell(g, HeaderRow, c, CentreCentre, true);
  FormatCell(g, WeekScoreRow, c, CentreCentre, false);
  FormatCell(g, YtdRow, c, CentreBottom, false);
  FormatCell(g, g.Rows() - 1, c, CentreBottom, true);
}

}  // namespace vd::weekstore
