#pragma once
// ParsePicks: one player's picks text turned into his column of the shown week's grid: a team and its point value
// for every game, the tie-breaker guess, the right picks coloured and his header totals refreshed.

#include <string>

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Where the text comes from: the player's file in the picks folder, or the text buffer as the caller loaded it.
enum class PicksSource { FromPlayerFile = 0, FromLoadedText = 1 };

// The longest picks text read, in characters (the message names 3072 bytes).
inline constexpr long PicksFileLimit = 3073;

// "File size: <n> Bytes." and the limit, as every loader tells a text over PicksFileLimit.
std::string PicksFileSizeMessage(long length);

// Fills the column EditCol (the grid's selection in it) from its player's picks; the cursor ends on EditRow. With
// FromLoadedText the caller holds the redraw off under HoldRedraw around the call.
void ParsePicks(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                PicksSource Source);

// The parse of one file of a batch, from the text buffer into EditCol: the redraw stays off, the standings, the
// totals, the windows and the sound are left to the batch, the visitor pass has no bracket rule, and an error
// reaches the caller.
void ParseBatchPicks(
    WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w);

}  // namespace vd
