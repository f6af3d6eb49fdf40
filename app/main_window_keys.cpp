#include "app/main_window_keys.h"

#include "app/window/long_operation.h"
#include "app/window/main_window.h"
#include "grid/auto_scroll.h"
#include "grid/blank_pick_search.h"
#include "grid/editors_shown.h"
#include "platform/forms/constants.h"

namespace vd {

namespace {

bool IsSearchKey(int KeyCode) {
  return KeyCode == BlankPicksKey || KeyCode == ZeroPointPicksKey || KeyCode == BlankOrZeroPicksKey;
}

// The points box takes no part in the search: its letters are discarded there.
void StartPickSearch(FrmVandreth& w, int KeyCode) {
  if (w.TxtPts.Visible()) return;
  w.SearchTarget = SearchTargetOf(KeyCode);
  FindBlankPick(w);
}

}  // namespace

std::string_view SearchTargetOf(int KeyCode) {
  switch (KeyCode) {
    case BlankPicksKey: return BlankPicks;
    case ZeroPointPicksKey: return ZeroPointPicks;
    default: return BlankOrZeroPicks;
  }
}

void MainWindowKeyDown(FrmVandreth& w, int& KeyCode) {
  // Tab would take the keyboard from an open editor and leave it open, deaf to its keys.
  if (KeyCode == vb::vbKeyTab) {
    if (EditorOpen(w)) KeyCode = 0;
    return;
  }
  const bool busy = BusyFlag(w);
  if (KeyCode == vb::vbKeyF1) {
    if (!busy) w.MnuAbout_Click(0);
    return;
  }
  const bool search = IsSearchKey(KeyCode);
  if ((KeyCode == vb::vbKeyEscape || KeyCode == vb::vbKeyReturn || search) && AutoScrollRuns(w)) StopAutoScroll(w);
  if (KeyCode == vb::vbKeyEscape) {
    w.RunState = CancelRequested;
    return;
  }
  if (busy) {
    KeyCode = 0;
    return;
  }
  if (!search) {
    w.RunState = Idle;
    return;
  }
  if (!w.Enabled()) return;
  w.RunState = Idle;
  const int key = KeyCode;
  KeyCode = 0;
  StartPickSearch(w, key);
}

}  // namespace vd
