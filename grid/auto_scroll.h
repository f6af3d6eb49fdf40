#pragma once
// The auto-scroll: the timer Timer1 pages the player columns in the direction of the last scroll button, slow,
// medium or fast, once over every player or, with Loop, until stopped.

namespace vd {

class FrmVandreth;

// The timer's intervals in milliseconds.
inline constexpr int SlowScroll = 1200;
inline constexpr int MediumScroll = 700;
inline constexpr int FastScroll = 200;

bool AutoScrollRuns(const FrmVandreth& w);
// Stopped: the timer disabled with interval 0, the grid given the focus.
void EndAutoScroll(FrmVandreth& w);
// Stops the auto-scroll timer when it runs, giving the grid the focus unless told not to.
void StopAutoScroll(FrmVandreth& w, bool focusGrid = true);
// The auto-scroll button: starts at the slow speed with one tick at once, goes faster, and stops after fast.
void PressAutoScroll(FrmVandreth& w);
// One tick (Timer1_Timer): a step by one or by a group, the pass counted unless Loop is on.
void AutoScrollTick(FrmVandreth& w);

}  // namespace vd
