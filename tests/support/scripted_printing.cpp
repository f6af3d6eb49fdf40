/*
 * Prints each job through the real Qt backend and keeps it; the print dialog becomes the script's
 * answer, which sends the printer to a PDF file.
 */
#include "tests/support/scripted_printing.h"

#include <QPrinter>

namespace vb::test {

void ScriptedPrinting::Deliver(const PrintJob& job) {
  QtPrintBackend::Deliver(job);
  printed_.push_back(job);
}

bool ScriptedPrinting::ChoosePrinter(QPrinter& printer) {
  // Recorded even when the dialog is then cancelled.
  dialogDocNames_.push_back(printer.docName().toStdString());
  const std::optional<std::string> file = dialog_();
  if (!file) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(*file));
  return true;
}

}  // namespace vb::test
