/*
 * Translates Qt key codes, modifier flags and mouse buttons into the platform's key codes, Shift
 * masks and button values, and picks the character a key event types.
 */
#include "platform/qt/key_map.h"

#include "platform/forms/constants.h"

namespace vb::qt {

// Letters, digits and F1 to F12 map by offset: Qt::Key_C, two past Key_A, becomes vbKeyA + 2.
// Named keys map one to one; any other code under 128 passes through as is, anything else becomes
// 0.
int VbKeyCode(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return vbKey0 + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return k < 128 ? k : 0;
  }
}

bool IsBareModifier(int k) {
  switch (k) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
  }
}

// Each modifier adds its own mask, so Shift+Ctrl gives vbShiftMask | vbCtrlMask; Meta adds
// nothing.
int VbShift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
         (m & Qt::AltModifier ? vbAltMask : 0);
}

int VbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

int VbButtons(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
         (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

// Enter, Esc and Backspace give their control codes 13, 27 and 8, though they type no printable
// text; Tab gives 0.
int TypedCharacter(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 0;
    default: break;
  }
  // A Ctrl or Alt chord types nothing, so shortcuts are not taken as characters.
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  QString t = e.text();
  // Control characters below 32 give 0; toUcs4 joins a surrogate pair into one code point above
  // 0xFFFF.
  if (t.isEmpty() || t.at(0).unicode() < 32) return 0;
  return static_cast<int>(t.toUcs4().value(0));
}

}  // namespace vb::qt
