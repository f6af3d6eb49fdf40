#pragma once
// What reading a mail needs of a rich-text engine: an HTML body as the plain text its reader sees. The Qt backend
// implements it; without one an HTML body cannot be read.

#include <string>
#include <string_view>

namespace vb {

class HtmlText {
public:
  virtual ~HtmlText() = default;
  // Tags removed, entities decoded, each paragraph, line break and table cell on a line of its own; UTF-8 in and out.
  virtual std::string PlainText(std::string_view html) = 0;
};

// Returns the converter installed before.
HtmlText* SetHtmlText(HtmlText* converter);
// The installed converter's text. Without one raises 5 (Invalid procedure call or argument).
std::string HtmlPlainText(std::string_view html);

}  // namespace vb
