/*
 * Keeps one process-wide converter pointer, swapped by SetHtmlText and used by HtmlPlainText,
 * which raises ErrInvalidCall while none is installed.
 */
#include "platform/mail/html_text.h"

#include <utility>

#include "platform/text/errors.h"

namespace vb {
namespace {

HtmlText* current = nullptr;

}  // namespace

HtmlText* SetHtmlText(HtmlText* converter) { return std::exchange(current, converter); }

std::string HtmlPlainText(std::string_view html) {
  if (!current) Raise(ErrInvalidCall);
  return current->PlainText(html);
}

}  // namespace vb
