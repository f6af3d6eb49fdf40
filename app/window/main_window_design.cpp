// The main window as designed: where its controls lie and how they look, the in-grid editors, the menu bar and the
// pop-up menus.

#include <algorithm>
#include <string>

#include "app/window/main_window.h"
#include "app/window/display_font.h"
#include "app/window/measure_label.h"
#include "app/window/menu_design.h"
#include "grid/week/week_grid_layout.h"
#include "platform/forms/constants.h"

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

void Size(vb::Control& c, int width, int height) {
  c.SetWidth(width);
  c.SetHeight(height);
}

void Embolden(vb::Control& c) {
  vb::FontSpec f = c.Font();
  f.Bold = true;
  c.SetFont(f);
}

constexpr int Centred = 2;
// The row labels' frame left of the grid.
constexpr int RowLabelsWidth = 200;
// The totals list's sort button, the leftmost of its buttons. The players' count stands at its place, or further
// left where its text would otherwise reach the button.
constexpr int SortButtonLeft = 6180;
constexpr int PlayerCountLeft = 4600;
constexpr int PlayerCountRight = SortButtonLeft - 30;
// The scroll buttons keep off the window's right edge, so the last one's frame shows whole, and off the title.
constexpr int ScrollButtonsMargin = 60;
constexpr int TitleLeft = 6300;

}  // namespace

void FrmVandreth::PlaceControls() {
  SetFont(GridFont());
  Move(0, 0, 12000, 7050);

  // Toolbar row: ten picture buttons, the week list, the title.
  FrmTool.Move(60, 30, 4000, 450);
  static const char* tips[] = {" New Season ", " Open Season ", " Save ", " Print ", " Stats ",
                               " Viewer / Sheet File ", " Spreadsheet ", " Options ", " Undo Changes ",
                               " Help / About "};
  static const char* pictures[] = {"tool_new",   "tool_open",  "tool_save",    "tool_print", "tool_stats",
                                   "tool_viewer", "tool_sheet", "tool_options", "tool_undo",  "tool_help"};
  for (int i = 0; i <= 9; ++i) {
    vb::CommandButton& b = CmdTool.Add(i);
    b.SetContainer(&FrmTool);
    b.Move(60 + i * 390, 70, 380, 310);
    b.SetPicture(pictures[i]);
    b.SetToolTipText(tips[i]);
  }
  CmbWeek.Move(4200, 90, 1665, 315);
  CmbWeek.SetStyle(2);
  LblTitle.SetCaption("VANDRETH");
  vb::FontSpec title;
  title.Name = DisplayFontFamily;
  title.Size = 27.75;
  title.Bold = true;
  LblTitle.SetFont(title);
  LblTitle.SetForeColor(0x404080);
  LblTitle.SetAlignment(2);
  LblTitle.SetBackStyle(0);

  // The grid frame: the grid with the mode options over cells (1,0) and (1,1) and the row labels, and under it the
  // status line with the totals list.
  FrmGrid.Move(RowLabelsWidth, 540, 11800, 5490);
  FlexGrid.SetContainer(&FrmGrid);
  FlexGrid.SetFixedRows(0);
  FlexGrid.SetFixedCols(0);
  FlexGrid.SetRows(GridRows);
  FlexGrid.SetCols(MinGridColumns);
  FlexGrid.SetFont(GridFont());
  FlexGrid.SetScrollBars(vb::flex::ScrollBars::None);
  FlexGrid.Move(0, 0, 11800, RowsHeight(FlexGrid));
  // Picks files are dropped on the grid.
  FlexGrid.SetOLEDropMode(vb::flex::OLEDropMode::Manual);
  static const char* modes[] = {"Set Games", "Click Winners", "Games Set"};
  for (int i = 0; i <= 2; ++i) {
    vb::OptionButton& o = OptSelect.Add(i);
    o.SetCaption(modes[i]);
    o.SetBackColor(HeaderBackColor);
  }
  OptSelect(0).SetContainer(&FrmGrid);
  OptSelect(0).Move(30, 255, 1600, 225);
  OptSelect(1).SetContainer(&FrmGrid);
  OptSelect(1).Move(1695, 255, 1600, 225);
  // The neutral option shares the grid frame with the two modes, so selecting it ends either mode; it lies left of
  // the frame, out of sight.
  OptSelect(2).SetContainer(&FrmGrid);
  OptSelect(2).Move(-2400, 0, 1600, 225);
  // Out of sight, it would show nothing when Tab reached it: the program alone gives it the focus.
  OptSelect(2).SetTabStop(false);
  // Its pointer is the one picks files dragged out of the picks files window show.
  OptSelect(2).SetMousePointer(vb::vbCustom);
  OptSelect(2).SetMouseIcon("winner_pointer");
  PlaceRowLabels();
  PlaceScrollButtons();
  // The title is centred in the room left of the scroll buttons.
  LblTitle.Move(TitleLeft, 0, CmdScroll(0).Left() - ScrollButtonsMargin - TitleLeft, 520);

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
  LblPlayer(0).Move(PlayerCountLeft, 5205, 0, 0);
  LblPlayer(0).SetAlignment(vb::vbRightJustify);
  SetPlayerCountLabel("Current Players: 0");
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
  PlaceTotalsButtons();
  // The progress strip lies over the list and its caption.
  PicBar.Move(FrmGrid.Left() + CmbTotals.Left(), FrmGrid.Top() + CmbTotals.Top(), 5025, 315);
  PicBar.SetVisible(false);

  // Hidden mailboxes and measuring labels.
  for (int i = 0; i <= 2; ++i) {
    vb::Label& l = Label1.Add(i);
    l.SetVisible(false);
    l.SetFont(GridFont());
  }
  MeasureLabel(*this).SetAutoSize(true);
  LblPrint.SetVisible(false);
  LblPrint.SetAutoSize(true);
  LblPrint.SetFont(GridFont());
  ChkPopUp.SetVisible(false);
  ChkPicks.SetVisible(false);
  // It carries the Click Winners pointer.
  ChkPicks.SetMouseIcon("winner_pointer");
  TxtBreaker.SetVisible(false);
  CmbTeam.SetVisible(false);
  CmbTeam.SetFont(GridFont());
  CmbTeam.SetWidth(StandardColumnWidth);
  CmbPlayers.SetVisible(false);
}

// The row labels stand left of the grid, one beside each row: "<" beside the header rows (the game columns are
// shown), the game numbers, and "*" beside the tie breaker.
void FrmVandreth::PlaceRowLabels() {
  FrmHiLite.Move(0, FrmGrid.Top(), RowLabelsWidth, RowsHeight(FlexGrid));
  FrmHiLite.SetBorderStyle(0);
  FrmHiLite.SetBackColor(HeaderBackColor);
  for (int r = 0; r < GridRows; ++r) {
    vb::Label& l = LblHiLite.Add(r);
    l.SetContainer(&FrmHiLite);
    l.Move(0, FlexGrid.RowPos(r), RowLabelsWidth, FlexGrid.RowHeight(r));
    l.SetAlignment(vb::vbCenter);
    l.SetBackColor(HeaderBackColor);
    l.SetForeColor(0);
    if (r <= YtdRow) l.SetCaption("<");
    else if (r == GridRows - 1) l.SetCaption("*");
    else l.SetCaption((GameNumber(r) < 10 ? " " : "") + std::to_string(GameNumber(r)));
  }
}

// The scroll buttons in a row above the grid's right end: left by a group, left by one, the auto-scroll (with the
// picture of the last direction, left by one at first), right by one, right by a group; the two that hide and show
// the game columns are pressed by the row labels only.
void FrmVandreth::PlaceScrollButtons() {
  static const char* pictures[] = {"scroll_left_group", "scroll_left_one", "scroll_right_one", "scroll_right_group"};
  static const int slots[] = {0, 1, 3, 4, -1, -1, 2};
  constexpr int width = 240, height = 225, top = 300;
  const int first = FrmGrid.Left() + FrmGrid.Width() - ScrollButtonsMargin - 5 * width;
  for (int i = 0; i <= 6; ++i) {
    vb::CommandButton& b = CmdScroll.Add(i);
    b.SetStyle(1);
    b.Move(first + std::max(slots[i], 0) * width, top, width, height);
    b.SetVisible(slots[i] >= 0);
    if (i <= 3) b.SetPicture(pictures[i]);
  }
  CmdScroll(6).SetPicture(pictures[1]);
}

// The editors lie in the grid's frame, hidden and in the highlight colour, until a cell opens one.
void FrmVandreth::PlaceGridEditors() {
  for (int i = TxtScore.UBound() + 1; i <= 1; ++i) TxtScore.Add(i);
  for (vb::Control* c : std::initializer_list<vb::Control*>{&TxtName, &LstPic, &TxtPts, &LstScore, &TxtScore(0),
                                                            &TxtScore(1), &CmbTieB, &TxtBreaker, &CmbTeam}) {
    c->SetContainer(&FrmGrid);
    c->SetBackColor(HighlightBackColor);
    c->SetVisible(false);
  }
  TxtPts.SetMaxLength(2);
  for (int i : {0, 1}) TxtScore(i).SetMaxLength(2);
  TxtBreaker.SetMaxLength(3);
  Timer1.SetEnabled(false);
  Timer1.SetInterval(0);

  // The name editor covers a header cell; a player's name has at most 18 characters.
  Size(TxtName, StandardColumnWidth, 225);
  TxtName.SetMaxLength(18);
  Size(LstPic, 1650, 420);
  Size(TxtPts, 330, 285);
  TxtPts.SetAlignment(Centred);
  Embolden(TxtPts);
  LstNum.SetContainer(&FrmGrid);
  LstNum.SetVisible(false);
  Size(LstNum, 1650, 420);
  Size(TxtBreaker, StandardColumnWidth, 225);
  TxtBreaker.SetAlignment(Centred);
  TxtBreaker.SetMultiLine(true);
  Embolden(TxtBreaker);

  // The winner editor: the list with the two score boxes beside it.
  LstScore.SetForeColor(CorrectPickColor);
  Size(LstScore, 1650, 650);
  for (int i : {0, 1}) {
    Size(TxtScore(i), 330, 285);
    TxtScore(i).SetAlignment(Centred);
  }
}

void FrmVandreth::BuildMenus() {
  MnuFileTitle.SetCaption("&File");
  DesignMenuItems(MnuFile, {{0, "&New Season..."}, {1, "&Open Season..."}, {2, "&Save As..."}, {3, "-"},
                     {4, "&Print"}, {5, "Create Grid &Report"}, {6, "-"}, {7, "&Undo Changes"}, {8, "-"},
                     {9, "Clear &Grid"}, {10, "-"}, {11, "&Close"}});
  SetUndoItemsShown(false);
  DesignMenuItems(MnuPrint, {{0, "&Games / Players"}, {1, "&Players Only"}, {2, "&Screen"}});
  DesignMenuItems(MnuPrtFile, {{0, "&Games / Players"}, {1, "&Players Only"}, {2, "&Screen (Six Columns)"}, {3, "-"},
                        {4, "&Grid Report"}});

  MnuAllPlayers.SetCaption("&Players");
  DesignMenuItems(MnuAPlayers, {{0, "&New"}, {1, "&Add"}, {2, "&Remove"}, {3, "-"}, {4, "&Position By"},
                                {5, "Player Pi&cks..."}, {6, "Player S&heet..."}, {7, "-"}, {8, "&Search For Picks"}});
  DesignMenuItems(MnuPlayerAdd, {{0, "All &Players"}});
  DesignMenuItems(MnuPlayerRem, {{0, "All &Players"}});
  DesignMenuItems(MnuPlayerPos, {{0, "&A to Z"}, {1, "&Z to A"}, {2, "-"}, {3, "&Points"}, {4, "&Teams"}, {5, "-"},
                                 {6, "&YTD Points"}, {7, "YT&D Teams"}, {8, "-"}, {9, "&Last Week"},
                                 {10, "&Blank Picks"}});
  MnuReports.SetCaption("&Reports");
  DesignMenuItems(MnuReport, {{0, "&Grid"}, {1, "&Current Week"}, {2, "&Year To Date"}, {3, "&Week By Week"},
                              {4, "-"}, {5, "&Player Stats"}});
  DesignMenuItems(MnuReWeek, {{0, "All &Players"}, {1, "-"}});
  DesignMenuItems(MnuReStats, {{0, "All &Players"}, {1, "-"}});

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
  for (vb::Menu* title : {&MnuPopPlayer, &MnuPopScroll, &MnuPopPrint, &MnuPopNA}) {
    title->SetVisible(false);
  }
  MnuPopPlayer.SetCaption("Player");
  DesignMenuItems(MnuPlayer, {{0, "&Edit"}});
  MnuPopScroll.SetCaption("Scroll");
  MnuScroll.SetCaption("&Loop");
  MnuPopPrint.SetCaption("Print");
  DesignMenuItems(MnuPrintB, {{0, "&Games / Players"}, {1, "&Players Only"}, {2, "&Screen"}});
  MnuPopNA.SetCaption("NA");
  MnuNA.SetCaption("Not Available");

  // The totals list's pop-up; the Week By Week submenu's separator shows while player items exist.
  MnuPopList.SetVisible(false);
  MnuPopList.SetCaption("List");
  DesignMenuItems(MnuList, {{0, "&Current Week"}, {1, "&Year To Date"}, {2, "&Week By Week"}});
  DesignMenuItems(MnuListP, {{0, "All &Players"}, {1, "-"}});
  MnuListP(1).SetVisible(false);
  DesignMenuItems(MnuList, {{3, "-"}, {4, "&Reports"}});
  DesignMenuItems(MnuReMake, {{0, "&Make Report"}, {1, "View &Report"}});
}

// The totals list's buttons: the two hidden ones carry the sort button's pictures for ranking and name order.
void FrmVandreth::PlaceTotalsButtons() {
  for (int i = 0; i <= 3; ++i) CmdList(i).SetContainer(&FrmGrid);
  CmdList(0).SetCaption("&Save");
  CmdList(0).Move(0, 0, 1215, 315);
  CmdList(0).SetEnabled(false);
  CmdList(0).SetPicture("list_by_name");
  CmdList(1).SetCaption("&Print");
  CmdList(1).Move(0, 0, 1215, 315);
  CmdList(1).SetEnabled(false);
  CmdList(1).SetPicture("list_by_points");
  for (int i : {2, 3}) {
    CmdList(i).SetStyle(1);
    CmdList(i).SetBackColor(HeaderBackColor);
  }
  CmdList(2).Move(6420, 5170, 270, 270);
  CmdList(2).SetPicture("totals_menu");
  CmdList(2).SetVisible(true);
  CmdList(3).Move(SortButtonLeft, 5175, 270, 270);
}

void TotalsListRole::SetPlayerCountLabel(const std::string& caption) const {
  vb::Label& count = LblPlayer(0);
  count.SetCaption(caption);
  count.Move(std::min(PlayerCountLeft, PlayerCountRight - count.Width()), count.Top(), count.Width(), count.Height());
}

// The grid's pop-ups: Clear Column, the games file, a player's picks, and the player menu with its submenus.
void FrmVandreth::BuildPopupMenus() {
  for (vb::Menu* title : {&MnuPopInfo, &MnuPopGames, &MnuPopPicks}) title->SetVisible(false);
  MnuPopInfo.SetCaption("Info");
  MnuClear.SetCaption("&Clear Column");
  MnuPopGames.SetCaption("Games");
  MnuGames.SetCaption("  &Games File  ");
  MnuPopPicks.SetCaption("Picks");
  DesignMenuItems(MnuPicks, {{0, ""}, {1, "-"}, {2, "&Get Picks      "}, {3, "&View Picks"}, {4, "&Paste Picks"},
                             {5, "-"}, {6, "&Clear Column"}});
  DesignMenuItems(MnuPlayer, {{0, "&Edit"}, {1, "&Remove"}, {2, "-"}, {3, "&New Player"}, {4, "&Add Player"},
                              {5, "-"}, {6, "&Current Players"}, {7, "&Position Players By"}});
  DesignMenuItems(MnuAdd, {{0, "All &Players"}});
  DesignMenuItems(MnuPlayers, {{0, ""}});
  // Position Players By offers the orders of the Players menu's Position By.
  for (vb::Menu* order : MnuPlayerPos.Members())
    DesignMenuItems(MnuOrder, {{order->Index(), order->Caption().c_str()}});
}

}  // namespace vd
