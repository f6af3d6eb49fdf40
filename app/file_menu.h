#pragma once
// The File menu as it opens and the toolbar's Print button: each ends the edit first, then offers its items.

namespace vb {
class Menu;
}

namespace vd {

class FrmVandreth;

inline constexpr int PrintToolButton = 3;

// The File menu's title: the edit ended, then the grid report's items by whether the week's report exists and
// whether its program still shows it.
void PrepareFileMenu(FrmVandreth& w);

// The print layouts popped up at the Print button's right edge, just above the toolbar.
void PopUpPrintMenu(FrmVandreth& w);

// A toolbar button's pop-up: at the button's right edge, `above` twips above the toolbar.
void PopUpBesideToolButton(FrmVandreth& w, vb::Menu& menu, int button, float above);

}  // namespace vd
