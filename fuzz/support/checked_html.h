#pragma once
// The program's HTML converter (Qt's rich-text import) with each conversion checked: an HTML part reaches it only
// within the size rule (the characters it surely shows within the reader's limit, its shape quick to convert), and
// the text it gives is valid UTF-8.

#include <limits>
#include <string>
#include <string_view>

#include "platform/mail/html_text.h"
#include "platform/qt/html_plain_text.h"

namespace vd::fuzz {

// Qt started once, offscreen, as the converter needs a GUI application for its fonts.
void StartQt();

class CheckedHtmlText : public vb::HtmlText {
public:
  explicit CheckedHtmlText(long limit = std::numeric_limits<long>::max()) : limit_(limit) {}
  std::string PlainText(std::string_view html) override;

private:
  long limit_;
  vb::qt::QtHtmlText converter_;
};

}  // namespace vd::fuzz
