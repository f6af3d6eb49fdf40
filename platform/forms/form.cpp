/*
 * Keeps each window's state and drives its life: Load runs once, Show loads, shows and activates,
 * Hide hands activation to the latest window still shown, and Unload asks both handlers before
 * hiding. Three lists shared by all windows hold the active window, the order of activation and
 * the stack of modal shows. Setters compare first and tell the attached view only on a real
 * change; Topmost and ZOrder tell it every time. Controls register through the private hooks, and
 * the view is cut off before a window goes.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/host.h"
#include "platform/forms/menu.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {
namespace {
// The window whose Activate ran last; null once it hides with no other window shown, or is
// destroyed.
Form* activeForm = nullptr;
std::vector<Form*> activationOrder;  // most recently activated last
// Windows inside a modal Show, innermost last; TopModal reads the back.
std::vector<Form*> modalStack;

// Removes every copy of f; nothing happens when f is absent.
void Erase(std::vector<Form*>& v, Form* f) { v.erase(std::remove(v.begin(), v.end(), f), v.end()); }
}  // namespace

// caption_ copies name_ after the move, which works only because name_ is declared first and so is
// built first.
Form::Form(std::string name) : name_(std::move(name)), caption_(name_) {}

// No Deactivate and no new activation here: the window only leaves the shared lists so none keeps
// a dangling pointer.
Form::~Form() {
  ReleaseView();
  if (activeForm == this) activeForm = nullptr;
  Erase(activationOrder, this);
  Erase(modalStack, this);
}

void Form::ReleaseView() {
  if (!view_) return;
  FormView* v = view_;
  // Cleared before FormDestroyed runs, so any Changed or focus call made meanwhile finds no view;
  // a second call does nothing.
  view_ = nullptr;
  v->FormDestroyed();
}

Form* Form::ActiveForm() { return activeForm; }
Form* Form::TopModal() { return modalStack.empty() ? nullptr : modalStack.back(); }

void Form::Changed(Property property) {
  if (view_) view_->FormPropertyChanged(property);
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (LoadEvent) LoadEvent();
}

void Form::Show(int modal) {
  // A non-modal Show of a visible window is allowed and only brings it forward again.
  if (modal && visible_) Raise(ErrFormShown);
  Load();
  if (!loaded_) return;  // the Load handler unloaded the window again
  if (!visible_) {
    visible_ = true;
    host().FormShown(*this, true);
    Changed(Property::Visible);
  }
  // Runs even for a window already shown, so Show always brings it to the front.
  MakeActive();
  if (!modal) return;
  modal_ = true;
  modalStack.push_back(this);
  // Blocks until the window is hidden; the headless host returns at once.
  host().RunModal(*this);
  // Removed by identity, not popped, so the stack holds even if this window is not on top when its
  // run ends.
  Erase(modalStack, this);
  modal_ = false;
}

void Form::ShowNoActivate() {
  Load();
  if (!loaded_ || visible_) return;
  visible_ = true;
  host().FormShown(*this, false);
  Changed(Property::Visible);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Changed(Property::Visible);
  host().FormHidden(*this);
  if (activeForm == this) DropActive();
}

void Form::SetVisible(bool on) { on ? Show() : Hide(); }

bool Form::Unload(int unloadMode) {
  if (!loaded_) return true;
  int cancel = 0;
  if (QueryUnload) QueryUnload(cancel, unloadMode);
  // Any nonzero Cancel from QueryUnload stops the unload before UnloadEvent is asked.
  if (cancel) return false;
  if (UnloadEvent) UnloadEvent(cancel);
  if (cancel) return false;
  unloading_ = true;  // an unloaded window hears no Deactivate
  Hide();
  unloading_ = false;
  loaded_ = false;
  host().FormUnloaded(*this);
  return true;
}

// Activate runs on the window coming to the front; the one that was active hears Deactivate first.
void Form::MakeActive() {
  if (activeForm == this) return;
  Form* old = activeForm;
  // Set before the old window hears Deactivate, so its handler already sees the new ActiveForm.
  activeForm = this;
  Erase(activationOrder, this);
  activationOrder.push_back(this);
  if (visible_) Changed(Property::Active);
  if (old && old->Deactivate) old->Deactivate();
  if (Activate) Activate();
}

// The window left the screen: the most recently active window still shown takes its place.
void Form::DropActive() {
  activeForm = nullptr;
  Erase(activationOrder, this);
  if (Deactivate && !unloading_) Deactivate();
  // Example: order A, B, C with C active; C hides, is erased, and B, if visible, becomes active
  // with no second Deactivate.
  for (auto it = activationOrder.rbegin(); it != activationOrder.rend(); ++it) {
    if ((*it)->visible_) {
      (*it)->MakeActive();
      return;
    }
  }
}

void Form::SetCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  Changed(Property::Caption);
}

void Form::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Changed(Property::Enabled);
}

void Form::SetWindowState(int s) {
  if (s < 0 || s > 2) Raise(ErrInvalidPropertyValue);
  if (windowState_ == s) return;
  windowState_ = s;
  Changed(Property::WindowState);
  // Unlike Move, this runs Resize even before the window is loaded.
  if (Resize) Resize();
}

void Form::SetMousePointer(int p) {
  if (mousePointer_ == p) return;
  mousePointer_ = p;
  Changed(Property::MousePointer);
}

void Form::SetIcon(const std::string& resource) {
  if (icon_ == resource) return;
  icon_ = resource;
  Changed(Property::Icon);
}

void Form::SetBorderStyle(int s) {
  if (borderStyle_ == s) return;
  borderStyle_ = s;
  Changed(Property::BorderStyle);
}

void Form::SetMinButton(bool on) {
  if (minButton_ == on) return;
  minButton_ = on;
  Changed(Property::MinButton);
}

void Form::SetMaxButton(bool on) {
  if (maxButton_ == on) return;
  maxButton_ = on;
  Changed(Property::MaxButton);
}

void Form::SetShowInTaskbar(bool on) {
  if (showInTaskbar_ == on) return;
  showInTaskbar_ = on;
  Changed(Property::ShowInTaskbar);
}

void Form::SetTopmost(bool on) {
  topmost_ = on;  // told every time: the face re-applies the window flags
  Changed(Property::Topmost);
}

void Form::ZOrder(int position) {
  ++zorderRequests_;
  Changed(position == 0 ? Property::BringToFront : Property::SendToBack);
}

void Form::SetLeft(int twips) { Move(twips, top_, width_, height_); }
void Form::SetTop(int twips) { Move(left_, twips, width_, height_); }
void Form::SetWidth(int twips) { Move(left_, top_, twips, height_); }
void Form::SetHeight(int twips) { Move(left_, top_, width_, twips); }

void Form::Move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) Raise(ErrInvalidPropertyValue);
  bool resized = width != width_ || height != height_;
  // A pure move with an unchanged size still tells the view but runs no Resize.
  if (!resized && left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(Property::Geometry);
  if (resized && loaded_ && Resize) Resize();
}

void Form::SetFont(const FontSpec& f) {
  if (font_ == f) return;
  font_ = f;
  Changed(Property::Font);
}

void Form::SetBackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  Changed(Property::BackColor);
}

std::vector<Menu*> Form::MenuBar() const {
  std::vector<Menu*> bar;
  // Only top-level menus, those without a parent menu, make the bar.
  for (Control* c : controls_)
    if (auto* m = dynamic_cast<Menu*>(c); m && !m->ParentMenu()) bar.push_back(m);
  return bar;
}

void Form::PopupMenu(Menu& menu, std::optional<float> x, std::optional<float> y, Menu* defaultItem) {
  Menu* chosen = host().PopupMenu(*this, menu, x, y, defaultItem);
  // The Click runs only if the item is still enabled and visible when the menu returns.
  if (chosen && chosen->Enabled() && chosen->Visible()) chosen->RaiseClick();
}

void Form::AddControl(Control* c) { controls_.push_back(c); }

void Form::ControlLoaded(Control& c) {
  if (view_) view_->ControlAdded(c);
}

void Form::RemoveControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // Clearing the focus here fires no LostFocus.
  if (active_ == c) active_ = nullptr;
  if (view_) view_->ControlRemoved(*c);
}

// The face is told even when the focus stays: the widget may have lost it meanwhile (a disabled window drops it).
void Form::MoveFocus(Control* c) {
  Control* old = active_;
  active_ = c;
  if (view_) view_->FocusChanged(c);
  // Events only on a real change, and LostFocus always before GotFocus.
  if (old == c) return;
  if (old && old->LostFocus) old->LostFocus();
  if (c && c->GotFocus) c->GotFocus();
}

}  // namespace vb
