#pragma once
// An option button: one of a group, the group being the options of one container. Selecting it raises Click.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class OptionButton : public Control, public StandardEvents {
public:
  OptionButton(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }
  // True clears the other options of the same container and raises Click; false raises nothing.
  bool Value() const { return value_; }
  void SetValue(bool on);

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "OptionButton"; }
  void CopyDesign(const Control& from) override;

private:
  void Clear() { SetProperty(value_, false, Property::Value); }
  std::string caption_;
  bool value_ = false;
};

}  // namespace vb
