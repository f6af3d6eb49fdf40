#include "fuzz/support/checked_html.h"

#include <QGuiApplication>

#include "fuzz/support/oracle.h"
#include "platform/mail/html_measure.h"
#include "platform/text/utf8.h"

namespace vd::fuzz {

void StartQt() {
  // Kept to the end of the process, reachable, as a program's application is.
  static QGuiApplication* const app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    auto* started = new QGuiApplication(argc, argv);
    // The font database is read at the first conversion: before any input, so that it is no input's leak.
    vb::qt::QtHtmlText().PlainText("<p>Bears <b>5</b></p>");
    return started;
  }();
  (void)app;
}

std::string CheckedHtmlText::PlainText(std::string_view html) {
  const vb::HtmlShape shape = vb::ShapeOf(html);
  Expect(shape.ShownAtLeast <= limit_, "an HTML part over the limit is not converted");
  Expect(vb::ConvertsQuickly(shape), "an HTML part slow to convert is not converted");
  std::string text = converter_.PlainText(html);
  Expect(vb::utf8::IsValid(text), "the converted text is valid UTF-8");
  return text;
}

}  // namespace vd::fuzz
