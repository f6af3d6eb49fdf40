#pragma once
// What a user does, turned into the model's events in the order the platform raises them. Tests call these to act
// as the user; the Qt face calls the same functions for the real mouse and keyboard. Each returns false, doing
// nothing, when the user could not reach the target: a disabled or hidden control or container, a disabled or
// hidden window, or a window behind a modal one.

#include <string>

#include "platform/forms/constants.h"

namespace vb {

class Control;
class Form;
class Menu;
class ListBox;
class ListControl;
class TabStrip;

bool UserCanReach(const Form& form);
bool UserCanReach(const Control& control);

// Focus (LostFocus/GotFocus), MouseDown, MouseUp, then the click itself: a check box toggles, an option is
// selected, a button or label raises Click. A button, check box or option whose MouseDown moved the focus away
// gets no click.
bool UserClick(Control& control);
// A double click: the first click, then the second press, DblClick, and its release, MouseUp. A command button or a
// check box has no double click: it hears two clicks.
bool UserDblClick(Control& control);
// The halves of a double click after its first click, as the mouse reports them: the second press and its release.
bool UserSecondPress(Control& control);
bool UserMouseUp(Control& control, int button, int shift = 0, float x = 0, float y = 0);
// A press and release of a mouse button without a click (a right click that opens a pop-up menu).
bool UserMouseDown(Control& control, int button, int shift = 0, float x = 0, float y = 0);
// The pointer moving over a control or over the window's own surface, a button held or not: MouseMove, nothing else.
bool UserMouseMove(Control& control, int button = 0, int shift = 0, float x = 0, float y = 0);
bool UserMouseMove(Form& form, int button = 0, int shift = 0, float x = 0, float y = 0);
bool UserFocus(Control& control);

// A key pressed in the window: KeyDown, KeyPress (for keys that type a character), KeyUp, each seen by the window
// first when its KeyPreview is on; a handler that sets the key to 0 keeps it from the control. In a list box the
// arrow keys, Home and End move the focus and the selection with it (with extended selection, Ctrl moves the focus
// alone and Shift selects the range from the anchor); in an option group an arrow moves the focus to the next
// option and chooses it. KeyUp reaches the control that has the focus when the key is released. Enter clicks the
// Default button and Esc the Cancel button when there is one, unless the button's Click is still running.
bool UserKey(Form& form, int keyCode, int shift = 0);
// The same with the character the key types given (a code point; 0 for none), as a real keyboard reports it.
// `taken` (when given) tells whether the key was used up: a handler set KeyCode to 0, a dialog button took it, or
// the control acted on it itself (a list moved its focus); a face's widget then does not act on it again.
bool UserKey(Form& form, int keyCode, int shift, int character, bool* taken = nullptr);
// Tab (Shift+Tab with the Shift mask) moves the focus and reaches no control; a window with its key preview on
// hears it first and keeps the focus where it is by setting KeyCode to 0. True when the window kept it.
bool UserTabKey(Form& form, int shift);
// Focuses the control, then presses the key.
bool UserKey(Control& control, int keyCode, int shift = 0);
// Types text into the focused text box or editable combo box, character by character through KeyPress.
bool UserType(Control& control, const std::string& text);

// Chooses a row of a list or combo box (raising Click when it is another row).
bool UserChoose(ListControl& list, int row);
// A click on a row of a list box: focus, MouseDown, the row selected as the platform's list selects it (with
// extended selection: alone, its mark turned over with Ctrl, the range from the anchor with Shift), MouseUp.
bool UserClickRow(ListBox& list, int row, int shift = 0);
bool UserSelectTab(TabStrip& tabs, int index);
// Opens the item's menus from the bar down (each title raises Click) and chooses the item.
bool UserChoose(Menu& item);
// The user brings the window to the front (a click on it, the window manager's switch): Activate, the window left
// hearing Deactivate first. False when the user cannot reach it.
bool UserActivate(Form& form);
// Closes the window from its title bar: QueryUnload with vbFormControlMenu, then Unload.
bool UserClose(Form& form);

}  // namespace vb
