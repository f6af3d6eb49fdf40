#pragma once
// The grid's pop-up menus (Clear Column, Games File, a player's picks, the player menu) and the in-grid editors'
// design: sizes, alignment and fonts.

namespace vd {

class FrmVandreth;

void BuildGridPopups(FrmVandreth& w);
void LayOutGridEditors(FrmVandreth& w);

}  // namespace vd
