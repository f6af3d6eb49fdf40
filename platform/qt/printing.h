#pragma once
// The printing system for real: the paper of the default printer, text measured at print resolution in the faces
// the printer uses, and each finished job printed through the system's print dialog (a printer, or a PDF file) or
// written to the PDF destination without it.

#include <QFontMetricsF>
#include <memory>
#include <optional>
#include <string>

#include "platform/printer/print_backend.h"

class QPrinter;
class QPdfWriter;
class QBuffer;

namespace vb::qt {

class QtPrintBackend : public vb::PrintBackend {
public:
  QtPrintBackend();
  ~QtPrintBackend() override;

  PaperFrame Paper() override;
  float TextWidth(const std::string& line, const FontSpec& font) override;
  float LineHeight(const FontSpec& font) override;
  void Deliver(const PrintJob& job) override;

  // The resolution of a written PDF, in dots per inch: a pen's dots are these.
  static constexpr int PdfDotsPerInch = 600;

protected:
  // Offers the print dialog on the printer set up for the job; false when it was cancelled. A PDF chosen there
  // leaves the printer's output format PDF with its file name.
  virtual bool ChoosePrinter(QPrinter& printer);

private:
  // The file appears whole once every page is painted, or not at all.
  static void WritePdf(const PrintJob& job, const std::string& path);
  static void PrintOn(QPrinter& printer, const PrintJob& job);
  // The metrics of the font measured last: a printout measures many texts in one font in a row.
  const QFontMetricsF& Metrics(const FontSpec& font);
  std::unique_ptr<QBuffer> measureBuffer_;
  std::unique_ptr<QPdfWriter> measureDevice_;
  FontSpec measuredFont_;
  std::optional<QFontMetricsF> metrics_;
};

}  // namespace vb::qt
