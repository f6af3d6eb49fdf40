#pragma once
// A player leaving the shown week: through the player menu's Remove (and the R key on his name) or the Players
// menu's Remove list; the list's first item removes every player (players/remove_all_players.h).

namespace vd {

class FrmVandreth;

// MnuPlayer_Click(1): the player whose header is the grid's current cell leaves the week; the selection's column
// is emptied and goes behind the named ones.
void RemoveCurrentPlayer(FrmVandreth& w);

// MnuPlayerRem_Click: 0 all players, 2 and up the player the item names (nothing when no column shows him); the
// separator and any index past the last item do nothing.
void RemoveListedPlayer(FrmVandreth& w, int Index);

}  // namespace vd
