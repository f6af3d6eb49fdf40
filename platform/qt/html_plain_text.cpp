/*
 * Converts an HTML string, read as UTF-8, to plain text by loading it into a QTextDocument.
 */
#include "platform/qt/html_plain_text.h"

#include <QTextDocument>

namespace vb::qt {

std::string QtHtmlText::PlainText(std::string_view html) {
  QTextDocument document;
  document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
  return document.toPlainText().toStdString();
}

}  // namespace vb::qt
