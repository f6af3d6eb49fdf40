#pragma once
// The winner editor (LstScore with the score boxes TxtScore(0) and TxtScore(1)) over a game's winner cell, and the
// score boxes alone over the tie-breaker game's result cell: the commits and the boxes' keys, which the window's
// LstScore_MouseDown, TxtScore_DblClick, TxtScore_KeyPress, TxtScore_KeyDown and TxtScore_Change hand over.

#include <string>
#include <string_view>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// LstScore items.
inline constexpr int VisitorItem = 0;
inline constexpr int ScoreItem = 1;
inline constexpr int HomeItem = 2;
inline constexpr std::string_view ScoreItemText = "               Score >";

// CommitEdit kind 2: the winner commit at the EditCell, the grid's cursor put back afterwards.
void CommitWinner(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

// The winner commit on the current row: the scores decide the winner when both are given, else the chosen team wins
// alone.
void CommitWinnerChoice(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);
// The score pair's commit on the tie-breaker result cell: the left box's score first; an incomplete pair means no
// result yet.
void CommitScorePair(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);
// Digits stay; Enter and the other keys commit the open editor on the user's behalf.
void ScoreBoxKeyPress(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w, int Index,
                      int& KeyAscii);
// Up and Down choose the winner list's team, or select a box's whole text.
void ScoreBoxKeyDown(WeekGridRole& w, int Index, int& KeyCode);
// Only numbers stay in a box; a full box hands the focus to the other one.
void ScoreBoxChange(WeekGridRole& w, int Index);

}  // namespace vd
