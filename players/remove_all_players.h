#pragma once
// Every player taken out of the shown week (Players > Remove > All Players): the week table without player fields
// and the week backed out of each one's totals, then, when the user chooses so, every player gone from the season.

namespace vd {

class FrmVandreth;

// MnuPlayerRem_Click(0). The week and the season are each changed whole or not at all; a failure is reported and
// leaves the window enabled with the normal pointer.
void RemoveAllPlayers(FrmVandreth& w);

}  // namespace vd
