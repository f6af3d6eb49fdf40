#pragma once
// Adding season players who are not in the week: one named by its Add list item, or all of them (item 0), from the
// Players menu's Add list (MnuPlayerAdd) or the player menu's (MnuAdd).

namespace vd {

class FrmVandreth;

enum class AddList { PlayersMenu, PlayerPopup };

// MnuPlayerAdd_Click and MnuAdd_Click. The picks import's call leaves the redraw off: the item before the last of
// the Players menu's list then carries "!".
void AddListedPlayers(FrmVandreth& w, AddList list, int Index);

}  // namespace vd
