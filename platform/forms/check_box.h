#pragma once
// A check box: unchecked 0, checked 1 or grayed 2. Setting a different value raises Click, as a user's click does.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class CheckBox : public Control, public StandardEvents {
public:
  CheckBox(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }
  int Value() const { return value_; }
  void SetValue(int v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a) { SetProperty(alignment_, a, Property::Alignment); }

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "CheckBox"; }
  void CopyDesign(const Control& from) override;

private:
  std::string caption_;
  int value_ = 0;
  int alignment_ = 0;
};

}  // namespace vb
