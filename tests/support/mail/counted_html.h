#pragma once
// A mail reader's HTML converter that counts its conversions, so a test tells whether a mail's HTML was converted
// at all. From construction to destruction it stands in for the converter installed, and converts through it.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/mail/html_text.h"

namespace vb::test {

class CountedHtmlText : public vb::HtmlText {
public:
  CountedHtmlText();
  ~CountedHtmlText() override;
  CountedHtmlText(const CountedHtmlText&) = delete;
  CountedHtmlText& operator=(const CountedHtmlText&) = delete;

  std::string PlainText(std::string_view html) override;

  int Conversions() const { return conversions_; }
  // The longest HTML converted, in bytes.
  std::size_t Largest() const { return largest_; }

private:
  vb::HtmlText* converter_;
  int conversions_ = 0;
  std::size_t largest_ = 0;
};

}  // namespace vb::test
