#pragma once
// The toolbar's ten buttons: each reuses a menu command, or pops up a menu beside itself, or "Not Available" when
// the menu it stands for is disabled.

namespace vb {
class Menu;
}

namespace vd {

class FrmVandreth;

enum ToolButton {
  NewSeasonButton = 0,
  OpenSeasonButton = 1,
  SaveButton = 2,
  PrintButton = 3,
  StatsButton = 4,
  ViewerButton = 5,
  SpreadsheetButton = 6,
  OptionsButton = 7,
  UndoChangesButton = 8,
  HelpButton = 9,
};

// CmdTool_Click.
void ToolbarCommand(FrmVandreth& w, int Index);

// A button's pop-up: at the button's right edge, `above` twips above the toolbar.
void PopUpBesideToolButton(FrmVandreth& w, vb::Menu& menu, int button, float above);

}  // namespace vd
