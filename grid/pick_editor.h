#pragma once
// The pick editor (the team list LstPic with the points box TxtPts) over a pick cell: the point check that keeps each
// value once in a player's column, the pick commit, and the points box's keys, which the window's LstPic_MouseDown,
// LstPic_MouseMove, TxtPts_KeyPress, TxtPts_KeyDown and TxtPts_Change hand over.

#include <optional>
#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_roles.h"

namespace vd {

// The point check of a points text for the EditCell's pick: the value to write ("0" for none), or nothing when it
// is above the week's number of games or another pick of the column has it. A refusal has said why, turned the
// grid's redraw on and left the points box focused with its whole text selected.
std::optional<std::string> CheckPoints(WindowRoles<WeekGridRole, WindowHooksRole> w, const std::string& points);

// CommitEdit kind 1: the point check, then the pick commit; "Stop" in the RequestWord on a refusal, with the cursor
// on the EditCell, else "" and the cursor back where it was.
void CommitPoints(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowHooksRole> w);

// The pick commit (LstPic_MouseDown) at the EditCell: the chosen team with the points box's value, coloured against
// the game's winner; nothing without a chosen team.
void CommitPick(WindowRoles<WeekGridRole, WeekStateRole, WindowHooksRole> w);

// Digits stay; the search keys B, Z and X go; any other key commits, and Enter also steps the cursor down.
void PointsBoxKeyPress(WindowRoles<WeekGridRole, WeekStateRole, WindowHooksRole> w, int& KeyAscii);
// Up and Down choose the team; Left and Right step through the values still free, wrapping round.
void PointsBoxKeyDown(WeekGridRole& w, int& KeyCode);
// Anything but digits is erased as it comes.
void PointsBoxChange(WeekGridRole& w);
// The pointer over the list at the grid's left edge (game columns hidden) leaves the row labels it passed.
void PickListMouseMove(WeekGridRole& w);

}  // namespace vd
