/*
 * Counts each HTML conversion and the longest input, then converts through the converter that
 * construction displaced and destruction restores.
 */
#include "tests/support/mail/counted_html.h"

#include <algorithm>

#include "platform/text/errors.h"

namespace vb::test {

CountedHtmlText::CountedHtmlText() : converter_(vb::SetHtmlText(this)) {}

CountedHtmlText::~CountedHtmlText() { vb::SetHtmlText(converter_); }

std::string CountedHtmlText::PlainText(std::string_view html) {
  ++conversions_;
  largest_ = std::max(largest_, html.size());
  if (!converter_) Raise(ErrInvalidCall);
  return converter_->PlainText(html);
}

}  // namespace vb::test
