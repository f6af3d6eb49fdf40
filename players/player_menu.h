#pragma once
// The player menu's own commands (MnuPlayer_Click): Edit renames the column's player, Remove takes him out of the
// week, New Player opens the name editor over a column chosen for him. Current Players and Position Players By are
// commands of their own.

#include <string>

#include "app/window/menu_design.h"  // PlayerMenuItem

namespace vd {

class FrmVandreth;

void PlayerMenuCommand(FrmVandreth& w, int Index);

// The name editor over the current cell with the text, wholly selected, shown and focused.
void OpenNameEditor(FrmVandreth& w, const std::string& text);

}  // namespace vd
