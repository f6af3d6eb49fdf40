/*
 * Holds the text and a selection counted in characters through Len, and raises Change only when
 * the text really differs. Setters clamp the selection to the text and signal Selection or Text.
 */
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/text/strings.h"
#include "platform/text/errors.h"
#include "platform/vb_error.h"

namespace vb {

int TextBox::Length() const { return static_cast<int>(Len(text_)); }

void TextBox::SetText(const std::string& t) {
  if (text_ == t) return;
  text_ = t;
  // A new text puts the caret at the start with nothing selected.
  selStart_ = 0;
  selLength_ = 0;
  Changed(Property::Text);
  if (Change) Change();
}

void TextBox::SetSelStart(int pos) {
  if (pos < 0) Raise(ErrInvalidPropertyValue);
  // A position past the end goes to the end (9 in a five-character text gives 5), and the
  // selection length is cleared.
  selStart_ = std::min(pos, Length());
  selLength_ = 0;
  Changed(Property::Selection);
}

void TextBox::SetSelLength(int len) {
  if (len < 0) Raise(ErrInvalidPropertyValue);
  // Clamped to the characters after SelStart: in "hello", a start of 3 and a length of 10 give 2.
  selLength_ = std::min(len, Length() - selStart_);
  Changed(Property::Selection);
}

// Mid counts from 1, hence the +1.
std::string TextBox::SelText() const { return Mid(text_, selStart_ + 1, selLength_); }

void TextBox::SetSelText(const std::string& t) {
  // Keeps the text before and after the selection; in "hello", a start of 1, a length of 3 and "X"
  // give "hXo" with the caret at 2.
  std::string next = vb::Left(text_, selStart_) + t + Mid(text_, selStart_ + selLength_ + 1);
  selStart_ += static_cast<int>(Len(t));
  selLength_ = 0;
  // An unchanged text still moves the caret but raises no Change.
  if (next == text_) {
    Changed(Property::Selection);
    return;
  }
  text_ = std::move(next);
  Changed(Property::Text);
  if (Change) Change();
}

void TextBox::SetMaxLength(int n) {
  if (n < 0) Raise(ErrInvalidPropertyValue);
  SetProperty(maxLength_, n, Property::MaxLength);
}

// Design settings are copied; the selection is not copied.
void TextBox::CopyDesign(const Control& from) {
  Control::CopyDesign(from);
  if (auto* t = dynamic_cast<const TextBox*>(&from)) {
    text_ = t->text_;
    maxLength_ = t->maxLength_;
    locked_ = t->locked_;
    multiLine_ = t->multiLine_;
    passwordChar_ = t->passwordChar_;
    alignment_ = t->alignment_;
    borderStyle_ = t->borderStyle_;
  }
}

}  // namespace vb
