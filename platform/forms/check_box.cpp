#include "platform/forms/check_box.h"

#include "platform/vb_error.h"

namespace vb {

void CheckBox::SetValue(int v) {
  if (v < 0 || v > 2) throw VbError(380, "Invalid property value");
  if (SetProperty(value_, v, Property::Value)) RaiseClick();
}

void CheckBox::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* c = dynamic_cast<const CheckBox*>(&from)) {
    caption_ = c->caption_;
    value_ = c->value_;
    alignment_ = c->alignment_;
  }
}

}  // namespace vb
