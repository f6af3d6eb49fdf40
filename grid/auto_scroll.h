#pragma once
// The auto-scroll: the timer Timer1 pages the player columns in the direction of the last scroll button, slow,
// medium or fast, once over every player or, with Loop, until stopped.

#include "app/window/mailbox_role.h"
#include "app/window/menus_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The timer's intervals in milliseconds.
inline constexpr int SlowScroll = 1200;
inline constexpr int MediumScroll = 700;
inline constexpr int FastScroll = 200;

bool AutoScrollRuns(const WeekGridRole& w);
// Stopped: the timer disabled with interval 0, the grid given the focus.
void EndAutoScroll(WeekGridRole& w);
// Stops the auto-scroll timer when it runs, giving the grid the focus unless told not to.
void StopAutoScroll(WeekGridRole& w, bool focusGrid = true);
// The auto-scroll button: starts at the slow speed with one tick at once, goes faster, and stops after fast.
void PressAutoScroll(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole> w);
// One tick (Timer1_Timer): a step by one or by a group, the pass counted unless Loop is on.
void AutoScrollTick(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, MenusRole> w);

}  // namespace vd
