#pragma once
// The player columns turned like a ring: the game columns stay at the left while page steps move columns from one
// end of the player area (positions 3 to Cols - 1) to the other, and a group step tidies FreeColumns out of view.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/window_roles.h"

namespace vb {
class FlexGrid;
}

namespace vd {

// The column reaches past the grid's right edge.
bool ColumnCutOff(const vb::FlexGrid& g, int col);
// A player position whose header names nobody.
bool IsFreePosition(const vb::FlexGrid& g, int position);
// The highest position whose header names a player, or -1.
int LastNamedPosition(const vb::FlexGrid& g);
// The last visible player position: the one before the first hidden one, or the last column when it is cut off;
// -1 when the whole grid fits and nothing can be paged by groups.
int LastVisiblePosition(const vb::FlexGrid& g);
// Whether a visible position (3 up to the first hidden one) holds a FreeColumn: every player is in view.
bool FreeColumnInView(const vb::FlexGrid& g);

// The players of the week (the week player list's count).
int WeekPlayerCount(MailboxRole& w);

// The column at position 3 goes to the last named position, whoever plays the week.
void TurnLeftByOne(vb::FlexGrid& g);
// By one: the column at position 3 goes to the last named position (left), or back (right). False when fewer than
// two players leave nothing to turn.
bool StepLeftByOne(WindowRoles<WeekGridRole, MailboxRole> w);
bool StepRightByOne(WindowRoles<WeekGridRole, MailboxRole> w);
// `size` times, the column at position 3 goes to the last position (left), or the last comes to position 3 (right).
void TurnByGroup(vb::FlexGrid& g, bool left, int size);
// FreeColumns among the visible positions go to the end; ends at the last position and after Cols - 3 moves.
void TidyVisibleFreeColumns(vb::FlexGrid& g);
// A button's group step: L found and named, the redraw off while the columns move, then the tidy. False when
// nothing moved. GroupStepSize is left as measured.
bool StepByGroup(WeekGridRole& w, bool left);

}  // namespace vd
