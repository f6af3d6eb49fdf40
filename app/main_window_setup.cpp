// The set-up steps the start-up runs on the main window: geometry, the grid's formats and texts, the week-score
// template, and the cursor once the window shows.

#include "app/main_window.h"
#include "grid/week_grid.h"

namespace vd {
namespace {

// Formats the current cell of the grid.
void FormatCell(vb::FlexGrid& g, int row, int col, vb::Color back, int alignment, bool bold) {
  g.SetRow(row);
  g.SetCol(col);
  if (back != vb::NoColor) g.SetCellBackColor(back);
  if (alignment >= 0) g.SetCellAlignment(alignment);
  if (bold) g.SetCellFontBold(true);
}

constexpr int CentreCentre = 4;
constexpr int CentreBottom = 5;
constexpr int LeftBottom = 2;

}  // namespace

void FrmVandreth::SetUpWindow() {
  SetWidth(12000);
  SetLeft(0);
  SetTop(0);
  vb::FontSpec f = Font();
  f.Name = CmbTeam.Font().Name;
  SetFont(f);
}

// Every column, including those added later, gets the same look; the program moves the cursor over the cells,
// so the cell handlers stand aside meanwhile.
void FrmVandreth::SetUpWeekGrid() {
  vb::FlexGrid& g = FlexGrid;
  const int saved = RunState;
  RunState = GridSelfMove;
  const int last = g.Rows() - 1;
  for (int c = 0; c < g.Cols(); ++c) {
    g.SetColWidth(c, CmbTeam.Width());
    FormatCell(g, HeaderRow, c, HeaderBackColor, CentreCentre, true);
    FormatCell(g, WeekScoreRow, c, HeaderBackColor, CentreCentre, false);
    FormatCell(g, YtdRow, c, HeaderBackColor, c >= FirstPlayerColumn ? CentreBottom : LeftBottom, false);
    FormatCell(g, last, c, HeaderBackColor, c >= WinnerColumn ? CentreBottom : -1, true);
    if (c == WinnerColumn) {
      for (int r = FirstGameRow; r < last; ++r) {
        g.SetRow(r);
        g.SetCol(c);
        g.SetCellForeColor(CorrectPickColor);
      }
    }
  }
  g.SetBackColor(GridBackColor);
  g.SetTextMatrix(HeaderRow, VisitorColumn, std::string(VisitorCaption));
  g.SetTextMatrix(HeaderRow, HomeColumn, std::string(HomeCaption));
  g.SetTextMatrix(HeaderRow, WinnerColumn, std::string(WinnerCaption));
  g.SetTextMatrix(WeekScoreRow, WinnerColumn, std::string(ScoreCaption));
  g.SetTextMatrix(last, WinnerColumn, std::string(TieBreakerPlaceholder));
  RunState = saved;
  EditCol = VisitorColumn;
  EditRow = YtdRow;
  Label1(0).SetCaption("");
}

void FrmVandreth::MeasureWeekScoreTemplate() {
  WeekScoreTemplate = vd::MeasureWeekScoreTemplate([this](const std::string& s) { return MeasureText(s); },
                                                   FlexGrid.ColWidth(VisitorColumn));
  CmdList(3).SetPicture(CmdList(0).Picture());
}

void FrmVandreth::SetUpAfterShow() {
  const int saved = RunState;
  RunState = GridSelfMove;
  FlexGrid.SetRow(FirstGameRow);
  FlexGrid.SetCol(VisitorColumn);
  FlexGrid.SetRowSel(FirstGameRow);
  FlexGrid.SetColSel(VisitorColumn);
  RunState = saved;
  EditCol = VisitorColumn;
  EditRow = FirstGameRow;
  weekDirty_ = 0;
  AutoScrollDir = LeftByOne;
}

}  // namespace vd
