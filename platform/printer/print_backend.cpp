/*
 * Holds the printing backend and PDF path the printer uses. printBackend falls back to a backend
 * whose every call raises ErrNoPrinter, and PdfDestination prefers a path set here over the
 * environment.
 */
#include "platform/printer/print_backend.h"

#include <cstdlib>

#include "platform/text/errors.h"

namespace vb {

namespace {

class NoPrinter : public PrintBackend {
public:
  PaperFrame Paper() override { Raise(ErrNoPrinter); }
  float TextWidth(const std::string&, const FontSpec&) override { Raise(ErrNoPrinter); }
  float LineHeight(const FontSpec&) override { Raise(ErrNoPrinter); }
  void Deliver(const PrintJob&) override { Raise(ErrNoPrinter); }
};

// Not owned here; SetPrintBackend(nullptr) goes back to the raising fallback.
PrintBackend* current = nullptr;
std::string destination;

}  // namespace

PrintBackend& printBackend() {
  static NoPrinter none;
  return current ? *current : none;
}

void SetPrintBackend(PrintBackend* backend) { current = backend; }

std::string PdfDestination() {
  // An empty path counts as unset, so SetPdfDestination("") hands back to $VANDRETH_PRINT_TO_PDF.
  if (!destination.empty()) return destination;
  const char* path = std::getenv("VANDRETH_PRINT_TO_PDF");
  return path ? path : "";
}

void SetPdfDestination(const std::string& path) { destination = path; }

}  // namespace vb
