// An HTML part of a mail measured and, when its shape says it converts quickly, converted by the program's own
// converter: the conversion ends well within the fuzzer's time limit and gives valid UTF-8.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/checked_html.h"
#include "fuzz/support/oracle.h"
#include "platform/mail/html_measure.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vd::fuzz::StartQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vd::fuzz::CheckedHtmlText converter;
  const std::string html = vd::fuzz::Bytes(data, size);
  if (vb::ConvertsQuickly(vb::ShapeOf(html))) converter.PlainText(html);
  return 0;
}
