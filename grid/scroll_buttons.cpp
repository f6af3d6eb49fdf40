/*
 * Handles the CmdScroll buttons above the grid: the four paging directions (LeftByGroup to
 * RightByGroup), the auto-scroll button, and the buttons that hide and show the game columns.
 * PressScrollButton is the entry point. A direction press records itself as AutoScrollDir and sets
 * the auto-scroll button's picture. Any other press ends an auto-scroll that has an interval set,
 * and the remaining work runs only when CommandPreamble agrees. Timer1 holds the auto-scroll state
 * these handlers share: enabled means running, a non-zero interval while disabled means paused,
 * and interval 0 means stopped.
 */
#include "grid/scroll_buttons.h"

#include "app/settings/settings.h"
#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/sound_cue.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"
#include "grid/auto_scroll.h"
#include "grid/column_paging.h"
#include "grid/command_preamble.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/timer_control.h"

namespace vd {

namespace {

// Moves the current column and the selection's end together and records the column as EditCol, so
// the cursor and the edit column agree.
void PutCursorInColumn(WeekGridRole& w, int col) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetCol(col);
  g.SetColSel(col);
  w.EditCol = col;
}

// The sound plays only when the step moved the players; an index outside the four directions does
// nothing.
void PageStep(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, int Index) {
  bool moved = false;
  switch (Index) {
    case LeftByGroup: moved = StepByGroup(w, true); break;
    case LeftByOne: moved = StepLeftByOne(w); break;
    case RightByOne: moved = StepRightByOne(w); break;
    case RightByGroup: moved = StepByGroup(w, false); break;
    default: return;
  }
  const bool byGroup = Index == LeftByGroup || Index == RightByGroup;
  if (moved) SoundCue(w, byGroup ? GroupScrollSound : StepScrollSound);
}

// Width 0 hides the columns from VisitorColumn to WinnerColumn, together with the two mode options
// that act on them; any positive width shows both again.
void SetGameColumnsWidth(WeekGridRole& w, int width) {
  vb::FlexGrid& g = w.FlexGrid;
  w.OptSelect(SetGamesOption).SetVisible(width > 0);
  w.OptSelect(ClickWinnersOption).SetVisible(width > 0);
  for (int c = VisitorColumn; c <= WinnerColumn; ++c) g.SetColWidth(c, width);
}

// Redraw stays off while the widths change. A cursor left inside the zero-width columns is moved
// to FirstPlayerColumn.
void HideGameColumns(WindowRoles<WeekGridRole, WeekStateRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  SetGameColumnsWidth(w, 0);
  if (g.Col() < FirstPlayerColumn) PutCursorInColumn(w, FirstPlayerColumn);
  g.SetRedraw(true);
  SoundCue(w, GroupScrollSound);
}

// The cursor stays in view: on the column before the first visible one left of it.
void ShowGameColumns(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetRedraw(false);
  SetGameColumnsWidth(w, w.CmbTeam.Width());
  // Example: with the cursor in column 9 out of view and column 7 the nearest visible one to its
  // left, the cursor moves to column 6. With no visible column down to FirstPlayerColumn, the
  // cursor stays where it is.
  if (!g.ColIsVisible(g.Col())) {
    for (int c = g.Col(); c >= FirstPlayerColumn; --c) {
      if (!g.ColIsVisible(c)) continue;
      PutCursorInColumn(w, c - 1);
      break;
    }
  }
  g.SetRedraw(true);
  SoundCue(w, GroupScrollSound);
}

// While the timer runs, the tip names the speed matching its Interval, and an interval matching
// none of the three speeds gives no tip. While stopped, the tip names the last pressed direction.
const char* AutoScrollTip(const WeekGridRole& w) {
  if (w.Timer1.Enabled()) {
    switch (w.Timer1.Interval()) {
      case SlowScroll: return " Scroll Speed Slow ";
      case MediumScroll: return " Scroll Speed Medium ";
      case FastScroll: return " Scroll Speed Fast ";
      default: return nullptr;
    }
  }
  static const char* const tips[] = {" Automatic Scroll Left (Group) ", " Automatic Scroll Left (One) ",
                                     " Automatic Scroll Right (One) ", " Automatic Scroll Right (Group) "};
  // AutoScrollDir indexes the tips in direction order. A value outside the four directions gives
  // nullptr, which leaves the button's tip as it was.
  return w.AutoScrollDir >= LeftByGroup && w.AutoScrollDir <= RightByGroup ? tips[w.AutoScrollDir] : nullptr;
}

}  // namespace

std::string_view ScrollPicture(int direction) {
  static constexpr std::string_view pictures[] = {"scroll_left_group", "scroll_left_one", "scroll_right_one",
                                                  "scroll_right_group"};
  // There is no range check: direction must be 0 to 3, the same indexes the direction buttons use.
  return pictures[direction];
}

void PressScrollButton(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, MenusRole, WindowRole, WindowHooksRole> w,
    int Index) {
  // A direction press becomes the auto-scroll direction before anything below can return.
  if (Index >= LeftByGroup && Index <= RightByGroup) {
    w.CmdScroll(AutoScrollButton).SetPicture(std::string(ScrollPicture(Index)));
    w.AutoScrollDir = Index;
  }
  // Any button other than auto-scroll ends an auto-scroll that has an interval set, whether
  // running or paused, and does nothing more.
  if (Index != AutoScrollButton && w.Timer1.Interval() != 0) return EndAutoScroll(w);
  if (!CommandPreamble(w, Preamble::ScrollButtons)) return;
  if (Index == HideGamesButton) HideGameColumns(w);
  else if (Index == ShowGamesButton) ShowGameColumns(w);
  else if (Index == AutoScrollButton) PressAutoScroll(w);
  else PageStep(w, Index);
  // A running auto-scroll keeps the focus on the NeutralOption, whose loss would pause it.
  if (w.Enabled() && !AutoScrollRuns(w)) w.FlexGrid.SetFocus();
}

void ShowScrollTip(WeekGridRole& w, int Index) {
  static const char* const tips[] = {" Move Players Left (Group) ", " Move Players Left (One) ",
                                     " Move Players Right (One) ", " Move Players Right (Group) ",
                                     " Hide Game / Score Columns ", " Show Game / Score Columns "};
  // The tips follow the button indexes 0 to 5; the auto-scroll button gets its tip from
  // AutoScrollTip.
  vb::CommandButton& button = w.CmdScroll(Index);
  if (Index != AutoScrollButton) return button.SetToolTipText(tips[Index]);
  // The timer's state is read on entry, so the decision below uses the state the pointer found.
  const bool running = w.Timer1.Enabled();
  if (const char* tip = AutoScrollTip(w)) button.SetToolTipText(tip);
  // A paused run starts afresh at the slow speed once the pointer has been here.
  if (!running) w.Timer1.SetInterval(0);
}

void ScrollButtonMouseDown(WindowRoles<WeekGridRole, MenusRole, WindowRole> w, int Index, int Button, float X) {
  // Offers the Loop popup on a right click only while the timer is not enabled. The popup is
  // placed just under the button, X across from its left edge.
  if (Index != AutoScrollButton || Button != vb::vbRightButton || w.Timer1.Enabled()) return;
  const vb::CommandButton& button = w.CmdScroll(AutoScrollButton);
  w.PopupMenu(w.MnuPopScroll, static_cast<float>(button.Left()) + X,
              static_cast<float>(button.Top() + button.Height()));
}

void ToggleScrollLoop(MenusRole& w) {
  // The check is flipped first, and the setting is then written from its new state as "True" or
  // "False".
  w.MnuScroll.SetChecked(!w.MnuScroll.Checked());
  WriteSetting(Setting::Loop, w.MnuScroll.Checked() ? "True" : "False");
}

void ScrollButtonFocused(TotalsListRole& w) {
  // The Exists check skips the call when the list has no button 3.
  if (w.CmdList.Exists(3)) w.CmdList(3).SetVisible(false);
}

void ScrollButtonLeft(WeekGridRole& w, int Index) {
  // Clears the interval when a button other than auto-scroll loses the focus.
  if (Index != AutoScrollButton) w.Timer1.SetInterval(0);
}

void ModeOptionLeft(WeekGridRole& w) {
  // Losing the focus while running disables the timer but keeps its interval, which is the paused
  // state. Losing it while paused or stopped clears the interval, so the run is forgotten.
  if (w.Timer1.Enabled()) w.Timer1.SetEnabled(false);
  else w.Timer1.SetInterval(0);
}

}  // namespace vd
