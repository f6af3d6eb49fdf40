#pragma once
// An HTML body as plain text through Qt's own rich-text import, for reading mails.

#include "platform/mail/html_text.h"

namespace vb::qt {

class QtHtmlText : public vb::HtmlText {
public:
  std::string PlainText(std::string_view html) override;
};

}  // namespace vb::qt
