/*
 * Helpers both styles share: the footer cells, the print set-up and the sheet's project name.
 */
#include "output/workbook/workbook_style.h"

#include "app/window/footer_text.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"

namespace vd {

namespace {
constexpr int FooterColumnB = 2, FooterColumnG = 7, FirstRepeatedFooter = 12, FooterStep = 5;
constexpr int NinthGridColumn = 9;
}  // namespace

void WriteFooterCells(WorkbookJob& job, int row, const std::function<bool(int col)>& more) {
  vb::sheet::Worksheet& sheet = job.Sheet();
  const vb::FlexGrid& g = job.w.FlexGrid;
  sheet.Cells(row, FooterColumnB).SetValue(std::string(FooterText));
  // Column G gets the footer only for a grid wider than MinGridColumns or one with a header in
  // grid column 9.
  if (g.Cols() > MinGridColumns || !g.TextMatrix(HeaderRow, NinthGridColumn).empty())
    sheet.Cells(row, FooterColumnG).SetValue(std::string(FooterText));
  // Columns 12, 17, 22 and on, with more tested before each write; false at 12 writes none there.
  for (int col = FirstRepeatedFooter; more(col); col += FooterStep) sheet.Cells(row, col).SetValue(std::string(FooterText));
}

void SetUpPrinting(vb::sheet::Worksheet& sheet) {
  sheet.Page.PrintGridlines = true;
  sheet.Page.Landscape = true;
}

// Week 0 gives "Week0".
std::string ProjectNameOf(const WorkbookJob& job) { return "Week" + std::to_string(job.Week); }

}  // namespace vd
