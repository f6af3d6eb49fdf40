/*
 * Pages the player columns by reordering them with SetColPosition instead of scrolling. Single
 * steps rotate between position 3 and the last named position. Group steps rotate over the whole
 * player area and then push FreeColumns out of the visible range. Every function reads the grid's
 * present order, the header row and ColIsVisible, so each call works on whatever the last move
 * left.
 */
#include "grid/column_paging.h"

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"
#include "grid/week/week_grid_layout.h"
#include "platform/flexgrid/flex_grid.h"
#include "platform/forms/combo_box.h"

namespace vd {

bool ColumnCutOff(const vb::FlexGrid& g, int col) { return g.ColPos(col) + g.ColWidth(col) > g.Width(); }

bool IsFreePosition(const vb::FlexGrid& g, int position) { return g.TextMatrix(HeaderRow, position).empty(); }

int LastNamedPosition(const vb::FlexGrid& g) {
  for (int p = g.Cols() - 1; p >= FirstPlayerColumn; --p)
    if (!IsFreePosition(g, p)) return p;
  return -1;
}

// The scan runs upward, so a hidden position 3 yields 2, which StepByGroup rejects.
int LastVisiblePosition(const vb::FlexGrid& g) {
  const int last = g.Cols() - 1;
  for (int p = FirstPlayerColumn; p <= last; ++p)
    if (!g.ColIsVisible(p)) return p - 1;
  return ColumnCutOff(g, last) ? last : -1;
}

bool FreeColumnInView(const vb::FlexGrid& g) {
  for (int p = FirstPlayerColumn; p < g.Cols() && g.ColIsVisible(p); ++p)
    if (IsFreePosition(g, p)) return true;
  return false;
}

int WeekPlayerCount(MailboxRole& w) { return w.WeekPlayerList().ListCount(); }

void TurnLeftByOne(vb::FlexGrid& g) {
  const int last = LastNamedPosition(g);
  if (last > FirstPlayerColumn) g.SetColPosition(FirstPlayerColumn, last);
}

bool StepLeftByOne(WindowRoles<WeekGridRole, MailboxRole> w) {
  if (WeekPlayerCount(w) < 2 || LastNamedPosition(w.FlexGrid) <= FirstPlayerColumn) return false;
  TurnLeftByOne(w.FlexGrid);
  return true;
}

// Example: with players at 3, 4 and 5 and a FreeColumn at 6, the column at 5 comes back to 3,
// which undoes a left step.
bool StepRightByOne(WindowRoles<WeekGridRole, MailboxRole> w) {
  if (WeekPlayerCount(w) < 2) return false;
  vb::FlexGrid& g = w.FlexGrid;
  const int last = LastNamedPosition(g);
  if (last <= FirstPlayerColumn) return false;
  g.SetColPosition(last, FirstPlayerColumn);
  return true;
}

// Rotates over Cols - 1 rather than the last named position, so FreeColumns take part in the turn.
void TurnByGroup(vb::FlexGrid& g, bool left, int size) {
  const int last = g.Cols() - 1;
  for (int i = 0; i < size; ++i) {
    if (left) g.SetColPosition(FirstPlayerColumn, last);
    else g.SetColPosition(last, FirstPlayerColumn);
  }
}

// A FreeColumn already last stays where it is: the tidy stops before it, and no column is moved more often than
// the player area has positions.
void TidyVisibleFreeColumns(vb::FlexGrid& g) {
  const int last = g.Cols() - 1;
  int moves = 0;
  // p does not advance after a move, because the next column takes its place; the cap of last - 2
  // moves ends the loop when every remaining column is free.
  for (int p = FirstPlayerColumn; p < last && g.ColIsVisible(p + 1) && moves < last - 2;) {
    if (!IsFreePosition(g, p)) {
      ++p;
      continue;
    }
    g.SetColPosition(p, last);
    ++moves;
  }
}

bool StepByGroup(WeekGridRole& w, bool left) {
  vb::FlexGrid& g = w.FlexGrid;
  const int lastVisible = LastVisiblePosition(g);
  if (lastVisible <= FirstPlayerColumn || IsFreePosition(g, lastVisible)) return false;
  // Example: with positions 3 to 7 in view the size is 4, so a left turn brings the column at 7,
  // possibly cut off, to position 3.
  w.GroupStepSize = lastVisible - FirstPlayerColumn;
  // Redraw is off so the size moves and the tidy repaint once.
  g.SetRedraw(false);
  TurnByGroup(g, left, w.GroupStepSize);
  TidyVisibleFreeColumns(g);
  g.SetRedraw(true);
  return true;
}

}  // namespace vd
