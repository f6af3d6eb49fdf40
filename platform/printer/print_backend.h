#pragma once
// What the printer needs of a printing system: the paper, text measured as it prints, and delivering a finished
// job to a printer or a PDF file. The Qt backend implements it; without one there is no printer at all.

#include <string>

#include "platform/forms/control.h"
#include "platform/printer/print_job.h"

namespace vb {

class PrintBackend {
public:
  virtual ~PrintBackend() = default;
  virtual PaperFrame Paper() = 0;
  // In twips on paper.
  virtual float TextWidth(const std::string& line, const FontSpec& font) = 0;
  virtual float LineHeight(const FontSpec& font) = 0;
  // Prints the whole job or raises: ErrPrinter when the print dialog was cancelled, ErrNoPrinter when the job
  // cannot reach its printer or file. A job is never half printed.
  virtual void Deliver(const PrintJob& job) = 0;
};

// The backend in use. Without SetPrintBackend every call raises ErrNoPrinter.
PrintBackend& printBackend();
void SetPrintBackend(PrintBackend* backend);

// The PDF file that every job is written to without the print dialog: the one set here, else the path in
// $VANDRETH_PRINT_TO_PDF; "" when jobs go through the dialog.
std::string PdfDestination();
void SetPdfDestination(const std::string& path);

}  // namespace vb
