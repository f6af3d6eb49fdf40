#pragma once
// Qt's keys and modifiers as the platform's key codes and Shift argument.

#include <QKeyEvent>

namespace vb::qt {

int VbKeyCode(int qtKey);
int VbShift(Qt::KeyboardModifiers m);
int VbButton(Qt::MouseButton b);
// The buttons held down together, as the Button argument of a mouse move.
int VbButtons(Qt::MouseButtons b);
// The character the key event types (a code point), 0 when it types none; Tab is left to focus movement.
int TypedCharacter(const QKeyEvent& e);
// Shift, Ctrl, Alt or a like key pressed alone: the start of a combination, not a key of its own; Alt alone is
// the menu bar's.
bool IsBareModifier(int qtKey);

}  // namespace vb::qt
