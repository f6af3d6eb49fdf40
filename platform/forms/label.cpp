#include "platform/forms/label.h"

#include <cstring>

#include "platform/forms/host.h"

namespace vb {

void Label::SetCaption(const std::string& c) { SetProperty(caption_, c, "Caption"); }

void Label::SetAutoSize(bool on) { SetProperty(autoSize_, on, "AutoSize"); }

void Label::SetAlignment(int a) { SetProperty(alignment_, a, "Alignment"); }

void Label::SetBackStyle(int s) { SetProperty(backStyle_, s, "BackStyle"); }

void Label::SetBorderStyle(int s) { SetProperty(borderStyle_, s, "BorderStyle"); }

void Label::SetWordWrap(bool on) { SetProperty(wordWrap_, on, "WordWrap"); }

void Label::PropertyWasSet(const char* property) {
  if (!std::strcmp(property, "Caption") || !std::strcmp(property, "Font") || !std::strcmp(property, "AutoSize"))
    FitToCaption();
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
