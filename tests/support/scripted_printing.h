#pragma once
// The real printing system of tests: jobs go to PDF files, through the PDF destination or through a print dialog
// answered from the script; each job printed is kept for the test to read.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/printing.h"

namespace vb::test {

class ScriptedPrinting : public vb::qt::QtPrintBackend {
public:
  // The dialog's answer: a PDF file to print to, or nullopt to cancel.
  explicit ScriptedPrinting(std::function<std::optional<std::string>()> dialog) : dialog_(std::move(dialog)) {}

  void Deliver(const PrintJob& job) override;
  // The jobs that reached their printer or file, in order.
  const std::vector<PrintJob>& Printed() const { return printed_; }
  // The document names of the printers the dialog was offered, in order.
  const std::vector<std::string>& DialogDocNames() const { return dialogDocNames_; }

protected:
  bool ChoosePrinter(QPrinter& printer) override;

private:
  std::function<std::optional<std::string>()> dialog_;
  std::vector<PrintJob> printed_;
  std::vector<std::string> dialogDocNames_;
};

}  // namespace vb::test
