#pragma once
// One player's picks commands: the picks menu of a player column (Get, View and Paste Picks) and the picks files
// window's request through ChkPicks (one file for the chosen player, or many files through the batch).

namespace vd {

class FrmVandreth;

// The picks menu's items.
enum PicksMenuItem { GetPicksItem = 2, ViewPicksItem = 3, PastePicksItem = 4, ClearColumnItem = 6 };

// The longest clipboard text that is parsed, in characters.
inline constexpr long PastedTextLimit = 10000;

// MnuPicks_Click for the items 2 to 4; any error ends the command without a message.
void PicksMenuCommand(FrmVandreth& w, int Index);
// ChkPicks_Click: 1 reads the window's selected file for its chosen player, 2 the batch; the box ends at 0.
void PicksRequestChanged(FrmVandreth& w);

}  // namespace vd
