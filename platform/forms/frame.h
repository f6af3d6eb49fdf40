#pragma once
// A frame: a captioned container; the controls whose Container is the frame lie inside it and go with it.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class Frame : public Control, public StandardEvents {
public:
  Frame(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s) { SetProperty(borderStyle_, s, Property::BorderStyle); }

  const char* Kind() const override { return "Frame"; }
  void CopyDesign(const Control& from) override {
    Control::CopyDesign(from);
    if (auto* f = dynamic_cast<const Frame*>(&from)) caption_ = f->caption_;
  }

private:
  std::string caption_;
  int borderStyle_ = 1;
};

}  // namespace vb
