#pragma once
// The week grid's mouse, which the window's FlexGrid_MouseDown hands over: the end of the edit first, then by the
// button, the modifier keys, the pressed cell and the mode an editor opens, a menu pops up, a mode switches or a
// winner is marked.

namespace vd {

class FrmVandreth;

void GridMouseDown(FrmVandreth& w, int Button, int Shift);

}  // namespace vd
