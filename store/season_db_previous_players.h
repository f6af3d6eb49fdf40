#pragma once
// Carrying the players of the season left into a new season.

#include <vector>

#include "app/window/mailbox_role.h"
#include "app/window/week_state_role.h"
#include "app/window/window_roles.h"
#include "platform/variant.h"

namespace vb::dao {
class Database;
}

namespace vd {

// The previous season's players (PreviousSeasonFile) into the new season's WeekTotals (SeasonFileArg), which
// SeasonDb holds open.
void CopyPreviousPlayers(WindowRoles<WeekStateRole, MailboxRole> w);

// A player as a new season takes him over: his name and Current, every other column its default.
struct CarriedPlayer {
  vb::Variant Player;
  vb::Variant Current;
};

// The players of a season still open, in their order, read before it is left so that the season need not be opened
// again (and its key derived again) for the copy.
std::vector<CarriedPlayer> PlayersToCarry(vb::dao::Database& season);
// As CopyPreviousPlayers, from the players read before the season was left, into the new season's file; a failure
// is raised, for the caller's transaction to undo the rows already added.
void CopyCarriedPlayers(vb::dao::Database& season, const std::vector<CarriedPlayer>& players);

}  // namespace vd
