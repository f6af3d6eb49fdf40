/*
 * Declares a label whose settings go through SetProperty; a change of caption, font or AutoSize
 * refits an auto-sized label to its text.
 */
#pragma once
// A label: a caption, optionally sized to its text in its font.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/events.h"

namespace vb {

class Label : public Control, public StandardEvents {
public:
  Label(Form& owner, std::string name, int index = -1) : Control(owner, std::move(name), index) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  int Alignment() const { return alignment_; }
  void SetAlignment(int a);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void SetBackStyle(int s);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);

  const char* Kind() const override { return "Label"; }
  void CopyDesign(const Control& from) override;

protected:
  // Refits only for Caption, Font and AutoSize.
  void PropertyWasSet(Property property) override;

private:
  void FitToCaption();
  std::string caption_;
  bool autoSize_ = false;
  int alignment_ = 0;
  int backStyle_ = 1;
  // With 1, a wrapping auto-sized label takes two pixels off the measured width and adds them to
  // its height.
  int borderStyle_ = 0;
  bool wordWrap_ = false;
};

}  // namespace vb
