/*
 * Implements the shared behaviour of controls: each setter stores its value through SetProperty or
 * Move, which skip unchanged values and otherwise call Changed. Changed lets the derived kind
 * react through PropertyWasSet before the attached view hears. The effective enabled and visible
 * tests walk the container chain. SetFocus and CopyDesign build on these.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

Control::Control(Form& owner, std::string name, int index, Color backColor)
    : owner_(&owner), name_(std::move(name)), index_(index), backColor_(backColor) {
  // Construction registers the control with its form and the destructor removes it through the
  // same raw pointer, so the form must outlive its controls.
  owner_->AddControl(this);
}

Control::~Control() { owner_->RemoveControl(this); }

// The derived kind reacts first, so values it derives (an auto size) are already updated when the
// face repaints.
void Control::Changed(Property property) {
  PropertyWasSet(property);
  if (view_) view_->PropertyChanged(property);
}

void Control::SetEnabled(bool on) { SetProperty(enabled_, on, Property::Enabled); }

void Control::SetVisible(bool on) { SetProperty(visible_, on, Property::Visible); }

// Each single-coordinate setter goes through Move, so it gets the same negative-size check and one
// Geometry notification; SetWidth(-1) raises even though left and top are unchanged.
void Control::SetLeft(int twips) { Move(twips, top_, width_, height_); }
void Control::SetTop(int twips) { Move(left_, twips, width_, height_); }
void Control::SetWidth(int twips) { Move(left_, top_, twips, height_); }
void Control::SetHeight(int twips) { Move(left_, top_, width_, twips); }

void Control::Move(int left, int top, int width, int height) {
  if (width < 0 || height < 0) Raise(ErrInvalidPropertyValue);
  // An identical rectangle is no change, so setting Left to its current value tells the face
  // nothing.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(Property::Geometry);
}

void Control::SetFont(const FontSpec& f) { SetProperty(font_, f, Property::Font); }

void Control::SetForeColor(Color c) { SetProperty(foreColor_, c, Property::ForeColor); }

void Control::SetBackColor(Color c) { SetProperty(backColor_, c, Property::BackColor); }

void Control::SetContainer(Control* c) { SetProperty(container_, c, Property::Container); }

void Control::SetMousePointer(int pointer) { SetProperty(mousePointer_, pointer, Property::MousePointer); }
void Control::SetMouseIcon(const std::string& resource) { SetProperty(mouseIcon_, resource, Property::MouseIcon); }

void Control::SetToolTipText(const std::string& text) { SetProperty(toolTip_, text, Property::ToolTipText); }
void Control::SetTabStop(bool on) { SetProperty(tabStop_, on, Property::TabStop); }

bool Control::EffectivelyEnabled() const {
  // Walks up to the window (a null container); a button in a disabled frame has Enabled true but
  // is not effectively enabled.
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

bool Control::EffectivelyVisible() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

// As the platform does: a control that cannot take the focus now is an invalid call.
void Control::SetFocus() {
  // A kind that never takes the focus ignores the call silently; only focusable controls raise
  // when unreachable, and the form's own Enabled counts too.
  if (!CanFocus()) return;
  if (!EffectivelyEnabled() || !EffectivelyVisible() || !owner_->Enabled())
    Raise(ErrInvalidCall);
  owner_->MoveFocus(this);
}

// Fields are assigned directly rather than through the setters, and a single Design notification
// covers them all; name, index, owner and view stay the member's own.
void Control::CopyDesign(const Control& from) {
  enabled_ = from.enabled_;
  left_ = from.left_;
  top_ = from.top_;
  width_ = from.width_;
  height_ = from.height_;
  font_ = from.font_;
  foreColor_ = from.foreColor_;
  backColor_ = from.backColor_;
  container_ = from.container_;
  mousePointer_ = from.mousePointer_;
  mouseIcon_ = from.mouseIcon_;
  toolTip_ = from.toolTip_;
  tabStop_ = from.tabStop_;
  Tag = from.Tag;
  // Forced hidden, so a member loaded at run time starts invisible whatever the prototype shows.
  visible_ = false;
  Changed(Property::Design);
}

}  // namespace vb
