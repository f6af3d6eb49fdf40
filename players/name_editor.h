#pragma once
// Typing in the name editor TxtName: refused characters dropped, Enter commits, a name no wider than column 3
// allows (a beep otherwise), a whole selection replaced by the key typed, and a first capital.

namespace vd {

class FrmVandreth;

void NameEditorKeyPress(FrmVandreth& w, int& KeyAscii);
void NameEditorChange(FrmVandreth& w);
// In front of the other controls over the grid; the flag word emptied.
void NameEditorGotFocus(FrmVandreth& w);

}  // namespace vd
