/*
 * Refuses a Value outside 0..2 with the invalid-value error and raises Click only when the stored
 * value changed; CopyDesign adds the caption, value and alignment to the base copy.
 */
#include "platform/forms/check_box.h"

#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

void CheckBox::SetValue(int v) {
  if (v < 0 || v > 2) Raise(ErrInvalidPropertyValue);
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
