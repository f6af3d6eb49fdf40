#include "platform/forms/user_input.h"

#include <algorithm>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace vb {
namespace {

StandardEvents* EventsOf(Control& c) { return dynamic_cast<StandardEvents*>(&c); }

// The character a key types, 0 for keys that type none.
int AsciiOf(int keyCode, int shift) {
  if (keyCode >= vbKeyA && keyCode < vbKeyA + 26) return (shift & vbShiftMask) ? keyCode : keyCode + 32;
  if (keyCode >= vbKey0 && keyCode < vbKey0 + 10) return keyCode;
  if (keyCode == vbKeyReturn || keyCode == vbKeyEscape || keyCode == vbKeyBack || keyCode == vbKeySpace)
    return keyCode;
  return 0;
}

void Backspace(TextBox& t) {
  if (t.SelLength() == 0) {
    if (t.SelStart() == 0) return;
    int at = t.SelStart() - 1;
    t.SetSelStart(at);
    t.SetSelLength(1);
  }
  t.SetSelText("");
}

void TypeInto(TextBox& t, int ascii) {
  if (t.Locked()) return;
  if (ascii == vbKeyBack) return Backspace(t);
  if (ascii < 32) return;
  int length = static_cast<int>(Len(t.Text()));
  if (t.MaxLength() > 0 && length - t.SelLength() >= t.MaxLength()) return;
  t.SetSelText(utf8::Encode(static_cast<char32_t>(ascii)));
}

void TypeInto(ComboBox& c, int ascii) {
  if (c.Style() == vbComboDropdownList || c.Locked()) return;
  if (ascii == vbKeyBack) {
    std::string t = c.Text();
    if (!t.empty()) c.SetText(Left(t, Len(t) - 1));
  } else if (ascii >= 32) {
    c.SetText(c.Text() + utf8::Encode(static_cast<char32_t>(ascii)));
  }
}

// The user presses a button: a button whose Click still runs (its command paused, letting input in) is not pressed
// again, so one press runs one command.
void Press(CommandButton& b) {
  if (!b.Running()) b.RaiseClick();
}

// What a control does with a character nobody swallowed. A button pressed by Space whose KeyDown a handler took
// never went down, so it toggles or clicks nothing.
void DefaultKeyAction(Control* target, int ascii, bool keyTaken) {
  if (!target) return;
  if (auto* t = dynamic_cast<TextBox*>(target)) return TypeInto(*t, ascii);
  if (auto* c = dynamic_cast<ComboBox*>(target)) return TypeInto(*c, ascii);
  if (ascii != vbKeySpace || keyTaken) return;
  if (auto* b = dynamic_cast<CheckBox*>(target)) b->SetValue(b->Value() == vbChecked ? vbUnchecked : vbChecked);
  else if (auto* o = dynamic_cast<OptionButton*>(target)) o->SetValue(true);
  else if (auto* cb = dynamic_cast<CommandButton*>(target)) Press(*cb);
}

SelectGesture GestureOf(int shift, bool click) {
  if (shift & vbShiftMask) return SelectGesture::Range;
  if (shift & vbCtrlMask) return click ? SelectGesture::Toggle : SelectGesture::FocusOnly;
  return SelectGesture::Only;
}

// The row a moving key takes the focus of a list to; -1 for any other key.
int RowAfterKey(const ListBox& list, int keyCode) {
  const int last = list.ListCount() - 1;
  if (last < 0) return -1;
  switch (keyCode) {
    case vbKeyUp: return std::max(0, list.ListIndex() - 1);
    case vbKeyDown: return std::min(last, list.ListIndex() + 1);
    case vbKeyHome: return 0;
    case vbKeyEnd: return last;
    default: return -1;
  }
}

// The option an arrow moves to: the next one of its group (the options of its container the user can reach) in the
// window's order, the previous one for Left and Up, round the group's end; null for any other key.
OptionButton* OptionAfterKey(OptionButton& from, int keyCode) {
  const bool forward = keyCode == vbKeyRight || keyCode == vbKeyDown;
  if (!forward && keyCode != vbKeyLeft && keyCode != vbKeyUp) return nullptr;
  std::vector<OptionButton*> group;
  for (Control* c : from.Parent().Controls()) {
    auto* o = dynamic_cast<OptionButton*>(c);
    if (o && o->Container() == from.Container() && (o == &from || UserCanReach(*o))) group.push_back(o);
  }
  const int step = forward ? 1 : -1;
  const auto at = static_cast<int>(std::find(group.begin(), group.end(), &from) - group.begin());
  const int count = static_cast<int>(group.size());
  return group[(at + step + count) % count];
}

// An arrow in an option group takes the focus to the option it moves to and chooses it, as a program setting its
// Value would (Click).
bool MoveInOptionGroup(OptionButton& from, int keyCode) {
  OptionButton* to = OptionAfterKey(from, keyCode);
  if (!to) return false;
  to->SetFocus();
  to->SetValue(true);
  return true;
}

// True when the control acted on the key.
bool DefaultKeyDownAction(Control* target, int keyCode, int shift) {
  if (auto* option = dynamic_cast<OptionButton*>(target)) return MoveInOptionGroup(*option, keyCode);
  auto* list = dynamic_cast<ListBox*>(target);
  if (!list) return false;
  const int row = RowAfterKey(*list, keyCode);
  if (row < 0) return false;
  list->UserSelect(row, GestureOf(shift, false));
  return true;
}

// Enter and Esc belong to the window's Default and Cancel buttons when it has them; a button with the focus is the
// default while it has it.
CommandButton* DialogButtonFor(Form& form, Control* target, int keyCode) {
  CommandButton* b = nullptr;
  if (keyCode == vbKeyReturn) {
    auto* focused = dynamic_cast<CommandButton*>(target);
    b = focused ? focused : DefaultButton(form);
  }
  if (keyCode == vbKeyEscape) b = CancelButton(form);
  return b && UserCanReach(*b) ? b : nullptr;
}

template <class Event, class... Args>
void Raise(const Event& e, Args&... args) {
  if (e) e(args...);
}

// A handler that unloads the window ends the key there: the rest of it has nowhere to go.
void KeyPressPath(Form& form, Control* target, int ascii, bool keyTaken = false) {
  if (form.KeyPreview()) Raise(form.KeyPress, ascii);
  if (ascii && target && form.Loaded())
    if (auto* ev = EventsOf(*target)) Raise(ev->KeyPress, ascii);
  if (ascii && form.Loaded()) DefaultKeyAction(target, ascii, keyTaken);
}

// A button, check box or option whose MouseDown handler moved the focus elsewhere lets go of the mouse, so the
// release clicks nothing.
bool LetGoOfTheMouse(const Control& control) {
  const bool button = dynamic_cast<const CommandButton*>(&control) || dynamic_cast<const CheckBox*>(&control) ||
                      dynamic_cast<const OptionButton*>(&control);
  return button && control.Parent().ActiveControl() != &control;
}

void Activate(Form& form) {
  if (Form::ActiveForm() != &form) form.Show();
}

// A key's way through a window the user reaches: the Default or Cancel button, or KeyDown (the window first with
// its key preview), the control's own action, KeyPress and KeyUp. True when the key was used up before the
// control's widget would act on it.
bool KeyPath(Form& form, Control* target, int keyCode, int shift, int character) {
  if (CommandButton* b = DialogButtonFor(form, target, keyCode)) {
    Press(*b);
    return true;
  }
  int down = keyCode;
  if (form.KeyPreview()) Raise(form.KeyDown, down, shift);
  if (down && target && form.Loaded())
    if (auto* ev = EventsOf(*target)) Raise(ev->KeyDown, down, shift);
  if (!form.Loaded()) return true;
  bool used = down == 0 && keyCode != 0;
  if (down && DefaultKeyDownAction(target, down, shift)) used = true;
  if (character && form.Loaded()) KeyPressPath(form, target, character, used);
  if (!form.Loaded()) return true;
  // The key is released where the focus is now: an arrow in an option group moved it to another option.
  int up = keyCode;
  if (form.KeyPreview()) Raise(form.KeyUp, up, shift);
  if (Control* released = form.ActiveControl(); up && target && released)
    if (auto* ev = EventsOf(*released)) Raise(ev->KeyUp, up, shift);
  return used;
}

}  // namespace

bool UserCanReach(const Form& form) {
  Form* modal = Form::TopModal();
  return form.Loaded() && form.Visible() && form.Enabled() && (!modal || modal == &form);
}

bool UserCanReach(const Control& control) {
  return control.EffectivelyEnabled() && control.EffectivelyVisible() && UserCanReach(control.Parent());
}

bool UserActivate(Form& form) {
  if (!UserCanReach(form)) return false;
  Activate(form);
  return true;
}

bool UserFocus(Control& control) {
  if (!UserCanReach(control)) return false;
  Activate(control.Parent());
  if (control.CanFocus()) control.SetFocus();
  return true;
}

bool UserMouseDown(Control& control, int button, int shift, float x, float y) {
  if (!UserFocus(control)) return false;
  if (auto* ev = EventsOf(control)) {
    Raise(ev->MouseDown, button, shift, x, y);
    Raise(ev->MouseUp, button, shift, x, y);
  }
  return true;
}

bool UserMouseMove(Control& control, int button, int shift, float x, float y) {
  if (!UserCanReach(control)) return false;
  if (auto* ev = EventsOf(control)) Raise(ev->MouseMove, button, shift, x, y);
  return true;
}

bool UserMouseMove(Form& form, int button, int shift, float x, float y) {
  if (!UserCanReach(form)) return false;
  Raise(form.MouseMove, button, shift, x, y);
  return true;
}

bool UserClick(Control& control) {
  if (!UserMouseDown(control, vbLeftButton)) return false;
  if (!UserCanReach(control)) return true;  // a MouseDown handler disabled it
  if (LetGoOfTheMouse(control)) return true;
  if (auto* b = dynamic_cast<CheckBox*>(&control)) b->SetValue(b->Value() == vbChecked ? vbUnchecked : vbChecked);
  else if (auto* o = dynamic_cast<OptionButton*>(&control)) o->SetValue(true);
  else if (auto* cb = dynamic_cast<CommandButton*>(&control)) Press(*cb);
  else if (auto* ev = EventsOf(control)) ev->RaiseClick();
  return true;
}

bool UserDblClick(Control& control) {
  if (!UserClick(control)) return false;
  if (dynamic_cast<CommandButton*>(&control) || dynamic_cast<CheckBox*>(&control)) return UserClick(control), true;
  if (UserSecondPress(control)) UserMouseUp(control, vbLeftButton);
  return true;
}

bool UserSecondPress(Control& control) {
  if (!UserCanReach(control)) return false;
  if (auto* ev = EventsOf(control)) Raise(ev->DblClick);
  return true;
}

bool UserMouseUp(Control& control, int button, int shift, float x, float y) {
  if (!UserCanReach(control)) return false;
  if (auto* ev = EventsOf(control)) Raise(ev->MouseUp, button, shift, x, y);
  return true;
}

bool UserKey(Form& form, int keyCode, int shift) { return UserKey(form, keyCode, shift, AsciiOf(keyCode, shift)); }

// Esc reaches a window's cancel hook whenever the window is shown and not behind a modal one, enabled or not.
static bool RaiseCancelHook(Form& form, int keyCode) {
  if (keyCode != vbKeyEscape || !form.CancelKeyHook || !form.Loaded() || !form.Visible()) return false;
  Form* modal = Form::TopModal();
  if (modal && modal != &form) return false;
  form.CancelKeyHook();
  return true;
}

bool UserKey(Form& form, int keyCode, int shift, int character, bool* taken) {
  if (taken) *taken = false;
  const bool hooked = RaiseCancelHook(form, keyCode);
  if (!UserCanReach(form)) return hooked;
  const bool used = KeyPath(form, form.ActiveControl(), keyCode, shift, character);
  if (taken) *taken = used;
  return true;
}

bool UserTabKey(Form& form, int shift) {
  if (!UserCanReach(form) || !form.KeyPreview()) return false;
  int key = vbKeyTab;
  Raise(form.KeyDown, key, shift);
  return key == 0;
}

bool UserKey(Control& control, int keyCode, int shift) {
  if (!UserFocus(control)) return false;
  return UserKey(control.Parent(), keyCode, shift);
}

bool UserType(Control& control, const std::string& text) {
  if (!UserFocus(control)) return false;
  for (std::size_t i = 0; i < text.size(); i += utf8::CharLength(text, i))
    KeyPressPath(control.Parent(), &control, static_cast<int>(utf8::DecodeAt(text, i)));
  return true;
}

bool UserChoose(ListControl& list, int row) {
  if (!UserFocus(list)) return false;
  list.SetListIndex(row);
  return true;
}

bool UserClickRow(ListBox& list, int row, int shift) {
  if (!UserFocus(list)) return false;
  int button = vbLeftButton;
  float x = 0, y = 0;
  Raise(list.MouseDown, button, shift, x, y);
  list.UserSelect(row, GestureOf(shift, true));
  Raise(list.MouseUp, button, shift, x, y);
  return true;
}

bool UserSelectTab(TabStrip& tabs, int index) {
  if (!UserFocus(tabs)) return false;
  tabs.SetSelectedItem(index);
  return true;
}

bool UserChoose(Menu& item) {
  std::vector<Menu*> path;
  for (Menu* m = &item; m; m = m->ParentMenu()) path.insert(path.begin(), m);
  for (Menu* m : path)
    if (!m->Enabled() || !m->Visible() || m->IsSeparator()) return false;
  if (!UserCanReach(item.Parent())) return false;
  for (Menu* m : path) m->RaiseClick();
  return true;
}

bool UserClose(Form& form) {
  if (!UserCanReach(form)) return false;
  form.Unload(vbFormControlMenu);
  return true;
}

}  // namespace vb
