#include "platform/forms/label.h"

#include "platform/forms/host.h"

namespace vb {

void Label::SetCaption(const std::string& c) { SetProperty(caption_, c, Property::Caption); }

void Label::SetAutoSize(bool on) { SetProperty(autoSize_, on, Property::AutoSize); }

void Label::SetAlignment(int a) { SetProperty(alignment_, a, Property::Alignment); }

void Label::SetBackStyle(int s) { SetProperty(backStyle_, s, Property::BackStyle); }

void Label::SetBorderStyle(int s) { SetProperty(borderStyle_, s, Property::BorderStyle); }

void Label::SetWordWrap(bool on) { SetProperty(wordWrap_, on, Property::WordWrap); }

void Label::PropertyWasSet(Property property) {
  if (property == Property::Caption || property == Property::Font || property == Property::AutoSize) FitToCaption();
}

// An auto-sized label is as wide as its caption measured in its own font (programs measure texts that way).
void Label::FitToCaption() {
  if (!autoSize_) return;
  int w = host().TextWidth(caption_, Font());
  int h = host().TextHeight(caption_.empty() ? std::string(" ") : caption_, Font());
  if (wordWrap_) w = Width();
  Move(Left(), Top(), w, h);
}

void Label::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* l = dynamic_cast<const Label*>(&from)) {
    caption_ = l->caption_;
    autoSize_ = l->autoSize_;
    alignment_ = l->alignment_;
    backStyle_ = l->backStyle_;
    borderStyle_ = l->borderStyle_;
    wordWrap_ = l->wordWrap_;
  }
}

}  // namespace vb
