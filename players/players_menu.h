#pragma once
// The Players menu prepared each time its title is clicked: its items enabled by the week's and the season's
// players, its Add and Remove lists rebuilt, the player count shown.

namespace vd {

class FrmVandreth;

// MnuAllPlayers_Click: nothing when the edit in progress cannot be ended.
void PreparePlayersMenu(FrmVandreth& w);

}  // namespace vd
