#include "grid/auto_scroll.h"

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/sound_cue.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "grid/column_paging.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/timer_control.h"

namespace vd {

namespace {

bool Looping(const MenusRole& w) { return w.MnuScroll.Checked(); }

void StopTimer(WeekGridRole& w) {
  w.Timer1.SetEnabled(false);
  w.Timer1.SetInterval(0);
}
bool GameColumnsShown(const vb::FlexGrid& g) { return g.ColWidth(VisitorColumn) != 0; }
// The whole player columns a group step shows: 4 beside the game columns, 7 without them.
int WholeColumns(const vb::FlexGrid& g) { return GameColumnsShown(g) ? 4 : 7; }
bool ByOne(int direction) { return direction == LeftByOne || direction == RightByOne; }

// Near the end of a pass the step is cut to the players left; right by groups with FreeColumns in the week also
// turns those past.
int CutGroupStep(WindowRoles<WeekGridRole, MailboxRole> w, bool left) {
  const vb::FlexGrid& g = w.FlexGrid;
  const int players = WeekPlayerCount(w);
  const int whole = WholeColumns(g);
  const int rest = players - w.ScrollPassCount;
  if (rest >= whole) return w.GroupStepSize;
  if (!left && players < g.Cols() - FirstPlayerColumn) return rest + whole;
  return rest;
}

// Moving left by a cut step can leave FreeColumns in view behind the players; they go to the end unless the step was
// a whole one, Loop is on, or a player stands where the view ends.
void TidyAfterLeftTick(WindowRoles<WeekGridRole, MenusRole> w) {
  vb::FlexGrid& g = w.FlexGrid;
  const int last = g.Cols() - 1;
  const bool keep = w.GroupStepSize == 4 || w.GroupStepSize == 7 || Looping(w);
  int moves = 0;
  for (int p = FirstPlayerColumn; p < last && moves < last - 2;) {
    if (!g.ColIsVisible(p)) {
      if (keep || !IsFreePosition(g, p)) return;
      g.SetColPosition(p, last);
      ++moves;
      --p;
      if (!IsFreePosition(g, p)) return;
    }
    if (IsFreePosition(g, p)) {
      g.SetColPosition(p, last);
      ++moves;
      continue;
    }
    ++p;
  }
}

// False when nothing is left to page: the auto-scroll has stopped.
bool GroupTick(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole> w, bool left) {
  vb::FlexGrid& g = w.FlexGrid;
  const int lastVisible = LastVisiblePosition(g);
  if (lastVisible <= FirstPlayerColumn || IsFreePosition(g, lastVisible)) {
    EndAutoScroll(w);
    return false;
  }
  w.GroupStepSize = lastVisible - FirstPlayerColumn;
  g.SetRedraw(false);
  if (!Looping(w)) w.GroupStepSize = CutGroupStep(w, left);
  TurnByGroup(g, left, w.GroupStepSize);
  if (left) TidyAfterLeftTick(w);
  else TidyVisibleFreeColumns(g);
  g.SetRedraw(true);
  SoundCue(w, GroupScrollSound);
  return true;
}

bool OneTick(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole> w, bool left) {
  if (WeekPlayerCount(w) < 2) {
    EndAutoScroll(w);
    return false;
  }
  if (left) StepLeftByOne(w);
  else StepRightByOne(w);
  SoundCue(w, StepScrollSound);
  return true;
}

}  // namespace

bool AutoScrollRuns(const WeekGridRole& w) { return w.Timer1.Enabled(); }

void EndAutoScroll(WeekGridRole& w) {
  StopTimer(w);
  w.FlexGrid.SetFocus();
}

void StopAutoScroll(WeekGridRole& w, bool focusGrid) {
  if (!AutoScrollRuns(w)) return;
  StopTimer(w);
  if (focusGrid) w.FlexGrid.SetFocus();
}

void AutoScrollTick(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole> w) {
  const int direction = w.AutoScrollDir;
  const bool left = direction == LeftByGroup || direction == LeftByOne;
  const bool ticked = ByOne(direction) ? OneTick(w, left) : GroupTick(w, left);
  if (!ticked || Looping(w)) return;
  w.ScrollPassCount += ByOne(direction) ? 1 : WholeColumns(w.FlexGrid);
  if (w.ScrollPassCount >= WeekPlayerCount(w)) EndAutoScroll(w);
}

void PressAutoScroll(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole> w) {
  vb::TimerControl& timer = w.Timer1;
  const int direction = w.AutoScrollDir;
  if (ByOne(direction) && WeekPlayerCount(w) < 2) {
    timer.SetEnabled(false);
    timer.SetInterval(0);
    return;
  }
  if (!ByOne(direction) && FreeColumnInView(w.FlexGrid)) return;
  switch (timer.Interval()) {
    case 0:
      w.ScrollPassCount = 0;
      AutoScrollTick(w);
      timer.SetInterval(SlowScroll);
      break;
    case SlowScroll: timer.SetInterval(MediumScroll); break;
    case MediumScroll: timer.SetInterval(FastScroll); break;
    default: return EndAutoScroll(w);
  }
  w.NeutralOption().SetFocus();
  if (!timer.Enabled()) timer.SetEnabled(true);
}

}  // namespace vd
