// The set-up steps A to E the start-up runs on the main window: geometry, the grid's formats and texts, the
// settings, the week-score template, and the cursor once the window shows.

#include <string>

#include "app/window/column_format.h"
#include "app/window/grid_self_move.h"
#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "app/settings/settings.h"
#include "grid/week/week_grid.h"
#include "platform/text/search.h"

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
  {
    const GridSelfMoveScope quiet(*this);
    for (int c = 0; c < g.Cols(); ++c) FormatGridColumn(*this, c);
    const int last = g.Rows() - 1;
    g.SetBackColor(GridBackColor);
    g.SetTextMatrix(HeaderRow, VisitorColumn, std::string(VisitorCaption));
    g.SetTextMatrix(HeaderRow, HomeColumn, std::string(HomeCaption));
    g.SetTextMatrix(HeaderRow, WinnerColumn, std::string(WinnerCaption));
    g.SetTextMatrix(WeekScoreRow, WinnerColumn, std::string(ScoreCaption));
    g.SetTextMatrix(last, WinnerColumn, std::string(TieBreakerPlaceholder));
  }
  EditCol = VisitorColumn;
  EditRow = YtdRow;
  SetRequestWord(*this, "");
}

// Setting a box's value runs its click handler, which only adjusts the window; nothing is written here.
void FrmVandreth::LoadSettings() {
  MnuScroll.SetChecked(vb::SameText(ValidOrDefault(Setting::Loop), "True"));
  FrmOptions& o = options();
  o.Load();
  o.OptTie(std::stoi(ValidOrDefault(Setting::Tie))).SetValue(true);
  o.OptFolders(std::stoi(ValidOrDefault(Setting::Level))).SetValue(true);
  for (const OptionBoxEntry& option : OptionBoxes) o.Box(option.Box).SetValue(std::stoi(ValidOrDefault(option.Kept)));
  o.TxtOpt.SetText(std::string(DefaultOf(Setting::ATCN)));
  o.TxtOpt.SetText(ValidOrDefault(Setting::ATCN));
  o.LblOptNum.SetCaption(ValidOrDefault(Setting::PositionNo));
  o.LblOpt(3).SetCaption(PlayerOrderCaption(std::stoi(o.LblOptNum.Caption())));
  if (o.Box(OptionBox::Position).Value() == 0) o.EnablePositionTimes(false);
}

void FrmVandreth::MeasureWeekScoreTemplate() {
  WeekScoreTemplate = vd::MeasureWeekScoreTemplate([this](const std::string& s) { return MeasureText(s); },
                                                   FlexGrid.ColWidth(VisitorColumn));
  CmdList(3).SetPicture(CmdList(0).Picture());
}

void FrmVandreth::SetUpAfterShow() {
  {
    const GridSelfMoveScope quiet(*this);
    FlexGrid.SetRow(FirstGameRow);
    FlexGrid.SetCol(VisitorColumn);
    FlexGrid.SetRowSel(FirstGameRow);
    FlexGrid.SetColSel(VisitorColumn);
  }
  EditCol = VisitorColumn;
  EditRow = FirstGameRow;
  Parts.WeekDirty = 0;
  AutoScrollDir = LeftByOne;
  // The grid is the working control: the organiser's first key goes to it, not to the week list.
  if (Visible()) FlexGrid.SetFocus();
}

}  // namespace vd
