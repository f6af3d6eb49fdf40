#pragma once
// The desktop's style with the keyboard focus always drawn: Qt draws it only once Tab has been pressed in the window,
// while the program's windows open with the focus on a control that the organiser must see.

namespace vb::qt {

// Wraps the application's style; call once the application exists.
void ShowKeyboardFocusAlways();

}  // namespace vb::qt
