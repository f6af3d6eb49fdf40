// The main window's handlers of the grid's surroundings: the scroll buttons and the auto-scroll timer, the row
// labels, the status labels, the CommandBox, Clear Column and the picks menu. Each hands over to grid/.

#include "app/main_window_grid_handlers.h"

#include "app/window/main_window.h"
#include "grid/auto_scroll.h"
#include "grid/clear_column.h"
#include "grid/command_box.h"
#include "grid/mode_options.h"
#include "grid/picks_menu.h"
#include "grid/row_highlight.h"
#include "grid/row_label_hover.h"
#include "grid/scroll_buttons.h"
#include "picks/player_picks_commands.h"

namespace vd {

// Every handler here forwards its event, with the window, to a grid/ function, and it drops the
// event arguments that function does not take.
void FrmVandreth::CmdScroll_Click(int Index) { PressScrollButton(*this, Index); }
void FrmVandreth::CmdScroll_MouseMove(int Index, int, int, float, float) { ShowScrollTip(*this, Index); }
// Only the button and the X position are passed on; Shift and Y are dropped.
void FrmVandreth::CmdScroll_MouseDown(int Index, int Button, int, float X, float) {
  ScrollButtonMouseDown(*this, Index, Button, X);
}
void FrmVandreth::CmdScroll_GotFocus(int) { ScrollButtonFocused(*this); }
void FrmVandreth::CmdScroll_LostFocus(int Index) { ScrollButtonLeft(*this, Index); }
void FrmVandreth::Timer1_Timer() { AutoScrollTick(*this); }
void FrmVandreth::MnuScroll_Click() { ToggleScrollLoop(*this); }
void FrmVandreth::OptSelect_LostFocus(int) { ModeOptionLeft(*this); }

void FrmVandreth::LblHiLite_Click(int Index) { ClickRowLabel(*this, Index); }
void FrmVandreth::LblHiLite_MouseMove(int Index, int, int, float, float) { PointerOverRowLabel(*this, Index); }
// Any pointer move over the form's own surface counts as leaving the row labels.
void FrmVandreth::Form_MouseMove(int, int, float, float) { PointerLeftRowLabels(*this); }

// CmdList(3) is hidden only when that element exists, so the click works while it is not loaded;
// the grid gets the focus in either case.
void FrmVandreth::LblFrm_Click(int) {
  if (CmdList.Exists(3)) CmdList(3).SetVisible(false);
  FlexGrid.SetFocus();
}

// Only TxtBreaker's Change is connected here, to the CommandBox; its double click and keys go to
// the guess editor through ConnectHandlers.
void FrmVandreth::TxtBreaker_Change() { RunCommandBox(*this); }
void FrmVandreth::MnuClear_Click() { ClearColumnCommand(*this); }

// PicksClearItem alone clears the picks menu's column; every other index goes to PicksMenuCommand
// unchanged.
void FrmVandreth::MnuPicks_Click(int Index) {
  if (Index == PicksClearItem) ClearPicksMenuColumn(*this);
  else PicksMenuCommand(*this, Index);
}

// Each lambda holds the window by reference, so the window must outlive its controls' handlers.
// Arrays of controls register through On, which passes the element's Index first; single controls
// take a plain function member.
void ConnectGridSurroundings(FrmVandreth& w) {
  w.CmdScroll.On(&vb::CommandButton::Click, [&w](int Index) { w.CmdScroll_Click(Index); });
  w.CmdScroll.On(&vb::CommandButton::MouseMove, [&w](int Index, int Button, int Shift, float X, float Y) {
    w.CmdScroll_MouseMove(Index, Button, Shift, X, Y);
  });
  w.CmdScroll.On(&vb::CommandButton::MouseDown, [&w](int Index, int Button, int Shift, float X, float Y) {
    w.CmdScroll_MouseDown(Index, Button, Shift, X, Y);
  });
  w.CmdScroll.On(&vb::Control::GotFocus, [&w](int Index) { w.CmdScroll_GotFocus(Index); });
  w.CmdScroll.On(&vb::Control::LostFocus, [&w](int Index) { w.CmdScroll_LostFocus(Index); });
  w.Timer1.Timer = [&w] { w.Timer1_Timer(); };
  w.MnuScroll.Click = [&w] { w.MnuScroll_Click(); };
  w.OptSelect.On(&vb::Control::LostFocus, [&w](int Index) { w.OptSelect_LostFocus(Index); });
  w.LblHiLite.On(&vb::Label::Click, [&w](int Index) { w.LblHiLite_Click(Index); });
  w.LblHiLite.On(&vb::Label::MouseMove, [&w](int Index, int Button, int Shift, float X, float Y) {
    w.LblHiLite_MouseMove(Index, Button, Shift, X, Y);
  });
  w.MouseMove = [&w](int Button, int Shift, float X, float Y) { w.Form_MouseMove(Button, Shift, X, Y); };
  w.LblFrm.On(&vb::Label::Click, [&w](int Index) { w.LblFrm_Click(Index); });
  w.TxtBreaker.Change = [&w] { w.TxtBreaker_Change(); };
  w.MnuClear.Click = [&w] { w.MnuClear_Click(); };
  w.MnuPicks.On(&vb::Menu::Click, [&w](int Index) { w.MnuPicks_Click(Index); });
}

}  // namespace vd
