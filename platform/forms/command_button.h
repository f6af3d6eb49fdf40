#pragma once
// A command button, with a caption or a picture (a resource name); one per window may be Default, one Cancel.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class CommandButton : public Control, public StandardEvents {
public:
  CommandButton(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& resource) { SetProperty(picture_, resource, Property::Picture); }
  int Style() const { return style_; }  // 0 standard, 1 graphical
  void SetStyle(int s) { SetProperty(style_, s, Property::Style); }
  // Enter pressed in the window clicks the Default button, Esc the Cancel button; setting one clears the others'.
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);
  // Setting Value to true clicks the button.
  void SetValue(bool on) {
    if (on) RaiseClick();
  }
  // Click, known to run until it returns: a pause inside it may let the user press the button again.
  void RaiseClick();
  bool Running() const { return running_ > 0; }

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "CommandButton"; }
  void CopyDesign(const Control& from) override;

private:
  std::string caption_;
  std::string picture_;
  int style_ = 0;
  bool default_ = false;
  bool cancel_ = false;
  int running_ = 0;
};

// The window's Default or Cancel button, if it has one.
CommandButton* DefaultButton(const Form& form);
CommandButton* CancelButton(const Form& form);

}  // namespace vb
