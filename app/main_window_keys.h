#pragma once
// The main window's own keys, seen before the focused control's: F1 the help contents, Esc the cancel request,
// B, Z and X the search for blank or zero-point picks; while a long operation runs only Esc and F1 go on.

#include <string_view>

namespace vd {

class FrmVandreth;

// The letters of the pick search, as key codes.
enum SearchKey { BlankPicksKey = 'B', BlankOrZeroPicksKey = 'X', ZeroPointPicksKey = 'Z' };

// Form_KeyDown. A KeyCode set to 0 keeps the key's down event from the control.
void MainWindowKeyDown(FrmVandreth& w, int& KeyCode);

// The SearchTarget of a search key: "" blank picks, "0" zero-point picks, " 0" either.
std::string_view SearchTargetOf(int KeyCode);

}  // namespace vd
