#pragma once
// The main window: the week grid, the week list, the status line, the menus, the hidden mailbox controls,
// and the state every subsystem shares while the program runs. Its public surface is its roles (the headers
// beside it): a subsystem takes the roles it works on and includes their headers, never this one. It calls no
// subsystem: the wiring hands it the subsystems' objects and connects the handlers that reach them.

#include "app/window/mailbox_role.h"
#include "app/window/main_window_parts.h"
#include "app/window/menus_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "platform/forms/form.h"

namespace vd {

class FrmVandreth : public vb::Form,
                    private MainWindowStorage,
                    public WeekGridRole,
                    public WeekStateRole,
                    public TotalsListRole,
                    public MailboxRole,
                    public MenusRole,
                    public WindowRole,
                    public WindowHooksRole {
public:
  FrmVandreth();
  ~FrmVandreth() override;

  // The window itself answers for what its frame role forwards.
  using vb::Form::CancelKeyHook;
  using vb::Form::Enabled;
  using vb::Form::Left;
  using vb::Form::PopupMenu;
  using vb::Form::SetEnabled;
  using vb::Form::Top;
  using vb::Form::Visible;
  using vb::Form::ZOrder;

  using Subsystems = WindowSubsystems;

  // The Tools items; 5 opens the Options window.
  void MnuTool_Click(int Index);
  // The picks files window stays above the main window while both are shown.
  void Form_Activate();

  // --- Set-up (app/window/main_window_setup.cpp), run by the start-up in this order once the season database is
  // open (A to D) and once the window shows (E); the grid's cell handlers stand aside while a step moves the grid's
  // cursor.
  // A: the window's width and place (left edge, top) and the window font's face, the team list's.
  void SetUpWindow();
  // B: every grid column's width, colours, alignment and bold cells, the grid's back colour, the fixed captions of
  // the game columns and the tie-breaker placeholder; the EditCell on the year-to-date row, the RequestWord empty.
  void SetUpWeekGrid();
  // C: every stored option (Options window included, loaded hidden) into the live controls; nothing is written.
  void LoadSettings();
  // D: the WeekScoreTemplate measured in the grid's font, and the totals list's sort button given its picture.
  void MeasureWeekScoreTemplate();
  // E: the cursor and the EditCell on the first game's visitor cell, the week clean, the auto-scroll left by one.
  void SetUpAfterShow();


  // --- Handlers that hand over to the subsystems: defined by the wiring (app/main_window_handlers.cpp) and
  // connected by WireMainWindow (app/main_window_wiring.h).
  // The start-up, run when the splash window loads this window: shown and ready afterwards, or the program ended.
  void Form_Load();
  // Closing the window closes the season and leaves it compacted with a fresh backup copy, then ends.
  void Form_Unload(int& Cancel);
  // The File items; New Season, Open Season and Save As (0 to 2) open the season dialog.
  void MnuFile_Click(int Index);
  // ChkPopUp at 2 runs the season command the season dialog asks for; other values do nothing here.
  void ChkPopUp_Click();
  // The mode options Set Games and Click Winners, and the games list they offer.
  void OptSelect_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void OptSelect_GotFocus(int Index);
  void MnuGames_Click();
  // The File menu's title ends the edit and offers the grid report's items; the toolbar's buttons (3: Print pops up
  // the print layouts); the Print items of the File menu and of the pop-up print the grid in their layout.
  void MnuFileTitle_Click();
  void CmdTool_Click(int Index);
  // The Tools menu's title prepares its Stats items; Tools > Stats > Season and the players' statistics items.
  void MnuTools_Click();
  void MnuStats_Click(int Index);
  void MnuListStats_Click(int Index);
  void MnuPrint_Click(int Index);
  void MnuPrintB_Click(int Index);
  // The week list: its focus ends the edit; a change of its selection leaves the shown week for the chosen one.
  void CmbWeek_GotFocus();
  void CmbWeek_Click();
  // Label1_Click(0) is the end of the in-grid edit.
  void Label1_Click(int Index);
  // The Help menu's items: 0 the help contents, 2 the About box, 4 the web page.
  void MnuAbout_Click(int Index);
  // The window's keys, seen before the control's (key preview): F1 the help contents, Esc the cancel request,
  // B, Z and X the pick search.
  void Form_KeyDown(int& KeyCode, int Shift);
  // The grid's cells, keys and mouse.
  void FlexGrid_EnterCell();
  void FlexGrid_LeaveCell();
  void FlexGrid_KeyPress(int& KeyAscii);
  void FlexGrid_MouseDown(int Button, int Shift, float X, float Y);
  // The pointer over the grid: the Click Winners pointer over a team, else the standard one.
  void FlexGrid_MouseMove(int Button, int Shift, float X, float Y);
  // A key works like a left click on the current cell.
  void FlexGrid_KeyDown(int& KeyCode, int Shift);
  // The pick editor: LstPic's press is the pick commit; the points box's keys and changes.
  void LstPic_MouseDown(int Button, int Shift, float X, float Y);
  void LstPic_MouseMove(int Button, int Shift, float X, float Y);
  void TxtPts_KeyPress(int& KeyAscii);
  void TxtPts_KeyDown(int& KeyCode, int Shift);
  void TxtPts_Change();
  // The guess editor: TxtBreaker's double click is the guess commit.
  void TxtBreaker_DblClick();
  void TxtBreaker_KeyPress(int& KeyAscii);
  void TxtBreaker_KeyDown(int& KeyCode, int Shift);
  // The winner editor: LstScore's press is the winner commit, TxtScore(0)'s double click the score pair's commit.
  void LstScore_MouseDown(int Button, int Shift, float X, float Y);
  void TxtScore_DblClick(int Index);
  void TxtScore_KeyPress(int Index, int& KeyAscii);
  void TxtScore_KeyDown(int Index, int& KeyCode, int Shift);
  void TxtScore_Change(int Index);
  // The Players menu and the player menu: the title prepares its menu, the items run the players' commands.
  void MnuAllPlayers_Click();
  void MnuAPlayers_Click(int Index);
  void MnuPlayer_Click(int Index);
  void MnuPlayerAdd_Click(int Index);
  void MnuAdd_Click(int Index);
  // Removing players from the week (Players > Remove: 0 all, 2 and up one) and positioning the player columns
  // (Players > Position By, the player menu's Position Players By and Current Players).
  void MnuPlayerRem_Click(int Index);
  void MnuPlayerPos_Click(int Index);
  void MnuOrder_Click(int PlayerOrder);
  void MnuPlayers_Click(int Index);
  // The name editor: its keys, its changes and its focus; a double click (or Enter) commits the name.
  void TxtName_KeyPress(int& KeyAscii);
  void TxtName_Change();
  void TxtName_GotFocus();
  void TxtName_DblClick();
  // The totals list: its buttons (0 and 1 hidden, 2 the pop-up, 3 the sort), the pop-up's view items, the list's
  // drop button, a click in the list, its keys.
  void CmdList_Click(int Index);
  void CmdList_GotFocus(int Index);
  void CmdList_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void MnuList_Click(int Index);
  void MnuListP_Click(int Index);
  void CmbTotals_DropButtonClick();
  void CmbTotals_Click();
  void CmbTotals_KeyDown(int& KeyCode, int Shift);
  // The Reports menus: Make and View Report of the pop-up; the menu bar's title, its entries and submenus.
  void MnuReMake_Click(int Index);
  void MnuReports_Click();
  void MnuReport_Click(int Index);
  void MnuReWeek_Click(int Index);
  void MnuReStats_Click(int Index);

  // --- The frame: closing, the Help title, the printing and export entries, the window's surface.
  // Before the window closes: a changed week saved or not; Cancel keeps the window open.
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  void MnuHelp_Click();
  void MnuPrtFile_Click(int Index);
  void MnuViewer_Click(int Index);
  void MnuSpread_Click(int Index);
  void MnuSStyle_Click(int Index);
  void Form_Click();
  void LblTitle_Click();
  void LblPlayer_Click(int Index);
  void Form_Resize();

  // --- The grid's surroundings (grid/): the scroll buttons and the auto-scroll timer, the row labels, the
  // CommandBox, Clear Column and the picks menu.
  void CmdScroll_Click(int Index);
  void CmdScroll_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void CmdScroll_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void CmdScroll_GotFocus(int Index);
  void CmdScroll_LostFocus(int Index);
  void Timer1_Timer();
  void MnuScroll_Click();
  void OptSelect_LostFocus(int Index);
  void LblHiLite_Click(int Index);
  void LblHiLite_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Form_MouseMove(int Button, int Shift, float X, float Y);
  void LblFrm_Click(int Index);
  void TxtBreaker_Change();
  void MnuClear_Click();
  // The picks menu of a player column: 2 to 4 the picks import's, 6 Clear Column.
  void MnuPicks_Click(int Index);

  // The picks files window's request in ChkPicks.
  void ChkPicks_Click();
  // Picks files dragged over and dropped on the grid.
  void FlexGrid_OLEDragOver(float X, float Y);
  void FlexGrid_OLEDragDrop(vb::flex::DropData& Data, int Button, int Shift, float X, float Y);

private:
  // The window as designed (app/window/main_window_design.cpp): controls, in-grid editors, menus and pop-ups.
  void PlaceControls();
  void PlaceGridEditors();
  void PlaceRowLabels();
  void PlaceScrollButtons();
  void BuildMenus();
  void BuildPopupMenus();
  void PlaceTotalsButtons();
};

}  // namespace vd
