#include "platform/printer/printer.h"

#include "platform/printer/print_backend.h"

namespace vb {

namespace {

FontSpec DefaultPrinterFont() {
  FontSpec f;
  f.Name = "Arial";
  f.Size = 10;
  return f;
}

}  // namespace

PrinterObject::PrinterObject() { StartAfresh(); }

PrinterObject& Printer() {
  static PrinterObject printer;
  return printer;
}

// The paper of the printer the job goes to is asked for once a job needs it; a printing system without a printer
// raises here, before anything is drawn.
const PaperFrame& PrinterObject::Paper() const {
  if (!paper_) paper_ = printBackend().Paper();
  return *paper_;
}

void PrinterObject::SetOrientation(int orientation) {
  Paper();
  orientation_ = orientation == vbPRORLandscape ? vbPRORLandscape : vbPRORPortrait;
  if (!job_.Pages.empty() && !pageEnded_ && job_.Pages.back().Ops.empty()) job_.Pages.back().Orientation = orientation_;
}

float PrinterObject::ScaleWidth() const { return static_cast<float>(Paper().PrintableWidth(orientation_)); }
float PrinterObject::ScaleHeight() const { return static_cast<float>(Paper().PrintableHeight(orientation_)); }

int PrinterObject::Page() const {
  const int pages = static_cast<int>(job_.Pages.size());
  return pages == 0 || pageEnded_ ? pages + 1 : pages;
}

PrintedPage& PrinterObject::PageToDrawOn() {
  job_.Paper = Paper();
  if (job_.Pages.empty() || pageEnded_) job_.Pages.push_back(PrintedPage{orientation_, {}});
  pageEnded_ = false;
  return job_.Pages.back();
}

void PrinterObject::Record(DrawOp op) { PageToDrawOn().Ops.push_back(std::move(op)); }

float PrinterObject::MeasureWidth(const std::string& line, const FontSpec& font) {
  Paper();
  return printBackend().TextWidth(line, font);
}

float PrinterObject::LineHeight(const FontSpec& font) {
  Paper();
  return printBackend().LineHeight(font);
}

// A page ended before anything was drawn stays in the job as a blank page.
void PrinterObject::NewPage() {
  PageToDrawOn();
  pageEnded_ = true;
  HomePen();
}

void PrinterObject::EndDoc() {
  PrintJob job = std::move(job_);
  StartAfresh();
  if (!job.Pages.empty()) printBackend().Deliver(job);
}

void PrinterObject::KillDoc() { StartAfresh(); }

void PrinterObject::StartAfresh() {
  job_ = PrintJob{};
  paper_.reset();
  pageEnded_ = false;
  orientation_ = vbPRORPortrait;
  font_ = DefaultPrinterFont();
  foreColor_ = 0;
  HomePen();
  SetFontTransparent(true);
  SetFillColor(0);
  SetFillStyle(vbFSTransparent);
  SetDrawMode(vbCopyPen);
  SetDrawWidth(1);
}

}  // namespace vb
