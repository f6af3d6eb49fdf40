// The set-up steps the start-up runs on the main window: geometry, the grid's formats and texts, the week-score
// template, and the cursor once the window shows.

#include "app/column_format.h"
#include "app/main_window.h"
#include "grid/week_grid.h"

namespace vd {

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
  for (int c = 0; c < g.Cols(); ++c) FormatGridColumn(*this, c);
  const int last = g.Rows() - 1;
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
  // The grid is the working control: the organiser's first key goes to it, not to the week list.
  if (Visible()) FlexGrid.SetFocus();
}

}  // namespace vd
