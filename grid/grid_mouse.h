#pragma once
// The week grid's mouse: FrmVandreth::FlexGrid_MouseDown ends the edit, then by the button, the modifier keys, the
// pressed cell and the mode opens an editor, pops up a menu, switches a mode or marks a winner.

namespace vd {

class FrmVandreth;

// Lays out the grid's editors and pop-up menus and wires the grid's mouse and the winner editor.
void WireGridMouse(FrmVandreth& w);

}  // namespace vd
