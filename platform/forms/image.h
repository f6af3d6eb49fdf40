#pragma once
// An image: a picture (a resource name), stretched to the control or at its own size.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class Image : public Control, public StandardEvents {
public:
  Image(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& resource) { SetProperty(picture_, resource, Property::Picture); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on) { SetProperty(stretch_, on, Property::Stretch); }

  const char* Kind() const override { return "Image"; }
  void CopyDesign(const Control& from) override {
    Control::CopyDesign(from);
    if (auto* i = dynamic_cast<const Image*>(&from)) {
      picture_ = i->picture_;
      stretch_ = i->stretch_;
    }
  }

private:
  std::string picture_;
  bool stretch_ = false;
};

}  // namespace vb
