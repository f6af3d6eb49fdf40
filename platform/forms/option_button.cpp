/*
 * Turning an option on clears every other OptionButton of the form with the same Container, then
 * sets its own value and raises Click.
 */
#include "platform/forms/option_button.h"

#include "platform/forms/form.h"

namespace vb {

void OptionButton::SetValue(bool on) {
  if (!on) {
    Clear();
    return;
  }
  // An option that is already on raises nothing.
  if (value_) return;
  for (Control* c : Parent().Controls())
    if (auto* o = dynamic_cast<OptionButton*>(c); o && o != this && o->Container() == Container()) o->Clear();
  SetProperty(value_, true, Property::Value);
  RaiseClick();
}

void OptionButton::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* o = dynamic_cast<const OptionButton*>(&from)) caption_ = o->caption_;
}

}  // namespace vb
