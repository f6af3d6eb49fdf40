#include "app/main_window.h"

#include "app/menu_design.h"
#include "app/options_window.h"
#include "app/window_helpers.h"
#include "app/routines_wiring.h"
#include "grid/grid_mouse.h"
#include "grid/week_grid.h"
#include "platform/dao/database.h"
#include "platform/forms/constants.h"
#include "store/season_db.h"
#include "store/season_file_care.h"
#include "store/week_store.h"
#include "totals/totals_list.h"
#include "platform/text/search.h"

namespace vd {
namespace {

// The cell font of the grid and of everything measured for it: a free sans face close to the classic 8-point one.
vb::FontSpec GridFont() {
  vb::FontSpec f;
  f.Name = "DejaVu Sans";
  f.Size = 7.5;
  return f;
}

// The totals list's caption: 8.25-point bold underlined type.
vb::FontSpec TotalsCaptionFont() {
  vb::FontSpec f;
  f.Name = "DejaVu Sans";
  f.Size = 8.25;
  f.Bold = true;
  f.Underline = true;
  return f;
}

// The height of the grid's rows together: the grid shows its rows and no background below them.
int RowsHeight(const vb::FlexGrid& g) {
  int height = 0;
  for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
  return height;
}

}  // namespace

vb::Menu& FrmVandreth::DesignedUpTo(vb::ControlArray<vb::Menu>& items, int index) {
  for (int i = items.UBound() + 1; i <= index; ++i) items.Add(i);
  return items(index);
}

FrmVandreth::FrmVandreth() : vb::Form("FrmVandreth") {
  SetCaption("Vandreth");
  SetBorderStyle(vb::vbFixedSingle);
  SetMaxButton(false);
  SetKeyPreview(true);
  PlaceControls();
  BuildMenus();
  options_ = std::make_unique<FrmOptions>(*this);
  season_ = std::make_unique<SeasonStore>(*this);
  fileCare_ = std::make_unique<SeasonFileCare>(*this);
  store_ = std::make_unique<WeekStore>(*this);
  totals_ = std::make_unique<TotalsList>(*this);
  WireSharedRoutines(*this);
  MnuTool.On(&vb::Menu::Click, [this](int i) { MnuTool_Click(i); });
  WireGridMouse(*this);
  CmbWeek.Click = [this] { CmbWeek_Click(); };
  CmbWeek.GotFocus = [this] { CmbWeek_GotFocus(); };
  Activate = [this] { Form_Activate(); };
  UnloadEvent = [this](int&) { CloseSeasonAtExit(); };
}

FrmVandreth::~FrmVandreth() { ReleaseView(); }

// The Options window opens topmost beside the disabled main window; the workbook options item asks for its sheet tab.
void FrmVandreth::MnuTool_Click(int Index) {
  if (Index != 5) return;
  SetEnabled(false);
  ClosePicksBrowser(*this);
  FrmOptions& o = Options();
  o.Load();
  if (vb::SameText(MnuSStyle(3).Caption(), "&Options")) o.TabStrip1.SetSelectedItem(3);
  o.Move(Left() + o.Width() / 2, Top(), o.Width(), o.Height());
  o.SetCaption("Options");
  MakeTopmost(o);
}

void FrmVandreth::SetWeekDirty(int dirty) {
  weekDirty_ = dirty;
  if (dirty == 1) {
    MnuFile(7).SetVisible(true);
    MnuFile(8).SetVisible(true);
  }
}

bool FrmVandreth::RowHighlightOn() const { return OptSelect(2).BackColor() == HighlightBackColor; }

int FrmVandreth::MeasureText(const std::string& text) {
  Label1(2).SetCaption(text);
  int width = Label1(2).Width();
  Label1(2).SetCaption("");
  return width;
}

void FrmVandreth::PlaceControls() {
  SetFont(GridFont());
  Move(0, 0, 12000, 7050);

  // Toolbar row: ten picture buttons, the week list, the title.
  FrmTool.Move(60, 30, 4000, 450);
  static const char* tips[] = {" New Season ", " Open Season ", " Save ", " Print ", " Stats ",
                               " Viewer / Sheet File ", " Spreadsheet ", " Options ", " Undo Changes ",
                               " Help / About "};
  static const char* glyphs[] = {"New", "Open", "Save", "Print", "Stats", "View", "Sheet", "Opt", "Undo", "?"};
  for (int i = 0; i <= 9; ++i) {
    vb::CommandButton& b = CmdTool.Add(i);
    b.SetContainer(&FrmTool);
    b.Move(60 + i * 390, 70, 380, 310);
    b.SetCaption(glyphs[i]);
    b.SetToolTipText(tips[i]);
  }
  CmbWeek.Move(4200, 90, 1665, 315);
  CmbWeek.SetStyle(2);
  LblTitle.Move(6300, 0, 5500, 520);
  LblTitle.SetCaption("VANDRETH");
  vb::FontSpec title;
  title.Name = "Varsity";
  title.Size = 27.75;
  title.Bold = true;
  LblTitle.SetFont(title);
  LblTitle.SetForeColor(0x404080);
  LblTitle.SetAlignment(2);
  LblTitle.SetBackStyle(0);

  // The grid frame: the grid with the mode options over cells (1,0) and (1,1) and the row labels, and under it the
  // status line with the totals list.
  FrmGrid.Move(60, 540, 11820, 5490);
  FlexGrid.SetContainer(&FrmGrid);
  FlexGrid.SetFixedRows(0);
  FlexGrid.SetFixedCols(0);
  FlexGrid.SetRows(GridRows);
  FlexGrid.SetCols(MinGridColumns);
  FlexGrid.SetFont(GridFont());
  FlexGrid.SetScrollBars(vb::flex::ScrollBars::None);
  FlexGrid.Move(0, 0, 11820, RowsHeight(FlexGrid));
  static const char* modes[] = {"Set Games", "Click Winners", ""};
  for (int i = 0; i <= 2; ++i) {
    vb::OptionButton& o = OptSelect.Add(i);
    o.SetCaption(modes[i]);
    o.SetBackColor(HeaderBackColor);
  }
  OptSelect(0).SetContainer(&FrmGrid);
  OptSelect(0).Move(30, 255, 1600, 225);
  OptSelect(1).SetContainer(&FrmGrid);
  OptSelect(1).Move(1695, 255, 1600, 225);
  // The neutral option shares the grid frame with the two modes, so selecting it ends either mode.
  OptSelect(2).SetContainer(&FrmGrid);
  OptSelect(2).Move(0, 0, 15, 15);
  for (int r = 0; r < GridRows; ++r) {
    vb::Label& l = LblHiLite.Add(r);
    l.SetVisible(false);
  }

  // Status line under the grid: the season at the left, the players' count left of the list's buttons, the totals
  // list at the right with its caption lying over its text area, which shows no row of its own.
  for (int i = 0; i <= 2; ++i) {
    vb::Label& l = LblPlayer.Add(i);
    l.SetContainer(&FrmGrid);
    l.SetFont(GridFont());
    l.SetBackStyle(0);
    l.SetAutoSize(true);
  }
  LblPlayer(2).Move(0, 5205, 0, 0);
  LblPlayer(2).SetCaption("Season");
  LblPlayer(0).Move(4600, 5205, 0, 0);
  LblPlayer(0).SetAlignment(vb::vbRightJustify);
  LblPlayer(0).SetCaption("Current Players: 0");
  LblPlayer(1).Move(8625, 5200, 0, 0);
  LblPlayer(1).SetFont(TotalsCaptionFont());
  LblPlayer(1).SetAlignment(vb::vbCenter);
  LblPlayer(1).SetCaption("Current Totals");
  CmbTotals.SetContainer(&FrmGrid);
  CmbTotals.Move(FrmGrid.Width() - 5025, 5150, 5025, 315);
  CmbTotals.SetStyle(2);
  CmbTotals.SetListRows(32);
  CmbTotals.SetBackColor(GridBackColor);
  CmbTotals.SetForeColor(0x800000);
  CmbTotals.SetColumnCount(3);
  for (int i = 0; i <= 3; ++i) {
    vb::CommandButton& b = CmdList.Add(i);
    b.SetVisible(false);
  }
  // The progress strip lies over the list and its caption.
  PicBar.Move(FrmGrid.Left() + CmbTotals.Left(), FrmGrid.Top() + CmbTotals.Top(), 5025, 315);
  PicBar.SetVisible(false);

  // Hidden mailboxes and measuring labels.
  for (int i = 0; i <= 2; ++i) {
    vb::Label& l = Label1.Add(i);
    l.SetVisible(false);
    l.SetFont(GridFont());
  }
  Label1(2).SetAutoSize(true);
  LblPrint.SetVisible(false);
  LblPrint.SetAutoSize(true);
  LblPrint.SetFont(GridFont());
  ChkPopUp.SetVisible(false);
  ChkPicks.SetVisible(false);
  TxtBreaker.SetVisible(false);
  CmbTeam.SetVisible(false);
  CmbTeam.SetFont(GridFont());
  CmbTeam.SetWidth(StandardColumnWidth);
  CmbPlayers.SetVisible(false);
}

void FrmVandreth::BuildMenus() {
  MnuFileTitle.SetCaption("&File");
  DesignMenuItems(MnuFile, {{0, "&New Season..."}, {1, "&Open Season..."}, {2, "&Save As..."}, {3, "-"},
                     {4, "&Print"}, {5, "Create Grid &Report"}, {6, "-"}, {7, "&Undo Changes"}, {8, "-"},
                     {9, "Clear &Grid"}, {10, "-"}, {11, "&Close"}});
  MnuFile(7).SetVisible(false);
  MnuFile(8).SetVisible(false);
  DesignMenuItems(MnuPrint, {{0, "&Games / Players"}, {1, "&Players Only"}, {2, "&Screen"}});
  DesignMenuItems(MnuPrtFile, {{0, "&Games / Players"}, {1, "&Players Only"}, {2, "&Screen (Six Columns)"}, {3, "-"},
                        {4, "&Grid Report"}});

  MnuAllPlayers.SetCaption("&Players");
  MnuReports.SetCaption("&Reports");

  MnuTools.SetCaption("&Tools");
  DesignMenuItems(MnuTool, {{0, "&Stats"}, {1, "-"}, {2, "&Viewer"}, {3, "Sprea&dsheet "}, {4, "-"}, {5, "&Options..."}});
  MnuTool(1).SetVisible(false);
  DesignMenuItems(MnuStats, {{0, "S&eason..."}, {1, "-"}, {2, "&Players"}});
  DesignMenuItems(MnuListStats, {{0, "All &Players"}, {1, "-"}});
  DesignMenuItems(MnuViewer, {{0, "&Create Viewer / Player Sheet File"}, {1, "-"}, {2, "Grid Viewer Exe"},
                       {3, "Grid Player Sheet Exe"}});
  DesignMenuItems(MnuSpread, {{0, "&Create Spreadsheet"}, {1, "-"}, {2, "&Open Spreadsheet"}});
  DesignMenuItems(MnuSStyle, {{0, "&Grid Style"}, {1, "Player &Sheet Style"}, {2, "-"}, {3, "&Options..."}});

  MnuHelp.SetCaption("&Help");
  DesignMenuItems(MnuAbout, {{0, "Vandreth &Help     F1"}, {1, "-"}, {2, "&About Vandreth"}, {3, "-"}, {4, "Brelmox &Web"}});

  // Pop-up menus have invisible titles.
  for (vb::Menu* title : {&MnuPopPlayer, &MnuPopOrder, &MnuPopScroll, &MnuPopPrint, &MnuPopNA}) {
    title->SetVisible(false);
  }
  MnuPopPlayer.SetCaption("Player");
  DesignMenuItems(MnuPlayer, {{0, "&Edit"}});
  MnuPopOrder.SetCaption("Order");
  DesignMenuItems(MnuOrder, {{0, "&A to Z"}});
  MnuPopScroll.SetCaption("Scroll");
  MnuScroll.SetCaption("&Loop");
  MnuPopPrint.SetCaption("Print");
  DesignMenuItems(MnuPrintB, {{0, "&Games / Players"}, {1, "&Players Only"}, {2, "&Screen"}});
  MnuPopNA.SetCaption("NA");
  MnuNA.SetCaption("Not Available");
}

}  // namespace vd
