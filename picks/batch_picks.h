#pragma once
// GetPicksForPlayers: the picks of many players read in one run. Up to 100 picks files are gathered from the
// picks files window's folder or from a drop, each is read into the column of the player it is named after, and
// every player's totals and the tie-breaker standings are recomputed once at the end. It cannot be cancelled.

#include "app/window/mailbox_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Where the files come from: the picks files window (its player-named or its selected files), or a drop on the
// grid, whose paths the drop leaves in the picks import's DroppedFileList.
enum class BatchSource { FromPicksWindow = 0, FromDroppedFiles = 1 };

inline constexpr int BatchFileLimit = 100;

void GetPicksForPlayers(WindowRoles<WeekGridRole, WeekStateRole, MailboxRole, WindowRole, WindowHooksRole> w,
                        BatchSource Source);

}  // namespace vd
