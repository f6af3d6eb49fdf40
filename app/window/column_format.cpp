/*
 * Formats one week-grid column by moving the grid's cursor onto each cell and then setting that
 * current cell's back colour, alignment, bold or fore colour. The header, week score, YTD and last
 * rows are styled, and the winner column's game rows are coloured too.
 */
#include "app/window/column_format.h"

#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "grid/week/week_grid_layout.h"

namespace vd {
namespace {

constexpr int CentreCentre = 4;
constexpr int CentreBottom = 5;
constexpr int LeftBottom = 2;
// This value passed as alignment leaves the cell's alignment as it was. Columns before
// WinnerColumn get it on their last row.
constexpr int KeepAlignment = -1;

void FormatCell(vb::FlexGrid& g, int row, int col, int alignment, bool bold) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellBackColor(HeaderBackColor);
  if (alignment != KeepAlignment) g.SetCellAlignment(alignment);
  if (bold) g.SetCellFontBold(true);
}

}  // namespace

void FormatGridColumn(WindowRoles<WeekGridRole, MailboxRole> main, int col) {
  vb::FlexGrid& g = main.FlexGrid;
  const int last = g.Rows() - 1;
  g.SetColWidth(col, main.CmbTeam.Width());
  FormatCell(g, HeaderRow, col, CentreCentre, true);
  FormatCell(g, WeekScoreRow, col, CentreCentre, false);
  FormatCell(g, YtdRow, col, col >= FirstPlayerColumn ? CentreBottom : LeftBottom, false);
  FormatCell(g, last, col, col >= WinnerColumn ? CentreBottom : KeepAlignment, true);
  if (col != WinnerColumn) return;
  // Game rows run from FirstGameRow up to the last row, which is excluded.
  for (int r = FirstGameRow; r < last; ++r) {
    g.SetRow(r);
    g.SetCol(col);
    g.SetCellForeColor(CorrectPickColor);
  }
}

}  // namespace vd
