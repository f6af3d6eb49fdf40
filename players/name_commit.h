#pragma once
// The commit of the name editor: the typed name checked against PlayerNameRule, then a new player, a returning one
// or a renamed one written into the grid and the week store; or the entry ended without a player.

#include "app/window/mailbox_role.h"
#include "app/window/totals_list_role.h"
#include "app/window/week_grid_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_hooks_role.h"
#include "app/window/window_role.h"
#include "app/window/window_roles.h"

namespace vd {

// Editor: Enter or a double click in the editor (TxtName_DblClick). EndEdit: a command ends the edit (CommitEdit
// kind 0), which leaves "Stop" in the RequestWord when the editor stays open and "" otherwise.
enum class NameCommitOrigin { Editor, EndEdit };

void CommitPlayerName(
    WindowRoles<WeekGridRole, WeekStateRole, TotalsListRole, MailboxRole, WindowRole, WindowHooksRole> w,
    NameCommitOrigin origin);

}  // namespace vd
