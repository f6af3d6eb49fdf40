#pragma once
// A text box: its text, the selection in it, and the limits on what the user may type.

#include <functional>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class TextBox : public Control, public StandardEvents {
public:
  TextBox(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index, WindowBackColor) {}

  // Setting a different text raises Change and puts the caret at the start.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);

  // Positions count characters, not bytes.
  int SelStart() const { return selStart_; }
  void SetSelStart(int pos);
  int SelLength() const { return selLength_; }
  void SetSelLength(int len);
  std::string SelText() const;
  // Replaces the selection and leaves the caret after the new text; raises Change when the text changed.
  void SetSelText(const std::string& t);

  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int n);
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { SetProperty(locked_, on, Property::Locked); }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on) { SetProperty(multiLine_, on, Property::MultiLine); }
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(const std::string& c) { SetProperty(passwordChar_, c, Property::PasswordChar); }
  int Alignment() const { return alignment_; }
  void SetAlignment(int a) { SetProperty(alignment_, a, Property::Alignment); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s) { SetProperty(borderStyle_, s, Property::BorderStyle); }

  std::function<void()> Change;

  bool CanFocus() const override { return true; }
  const char* Kind() const override { return "TextBox"; }
  void CopyDesign(const Control& from) override;

private:
  int Length() const;
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int maxLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  std::string passwordChar_;
  int alignment_ = 0;
  int borderStyle_ = 1;
};

}  // namespace vb
