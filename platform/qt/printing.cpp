/*
 * Measures text and delivers print jobs through Qt. Widths and line heights come from font metrics
 * taken on a PDF writer that paints into an in-memory buffer at PdfDotsPerInch, then converted
 * from dots to twips. Deliver writes straight to the PDF destination when one is set; otherwise it
 * sets up a full-page high-resolution printer, offers the print dialog, and either writes the PDF
 * chosen there or paints the pages on the printer. A cancelled dialog raises ErrPrinter; a printer
 * or file that cannot be reached or painted raises ErrNoPrinter with what failed in parentheses.
 */
#include "platform/qt/printing.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFile>

#include "platform/files/work_file.h"
#include "platform/qt/fonts.h"
#include "platform/qt/printed_pages.h"
#include "platform/text/errors.h"

namespace vb::qt {

namespace {

// Twips are 1/1440 inch and 1/20 point, so a 612-point letter width is 612 × 20 = 12240 twips.
constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
// What a printer commonly cannot print on at each edge: a quarter inch.
constexpr int PaperMargin = 360;

// Every failure to reach a printer or file becomes ErrNoPrinter, its usual description followed by
// the detail in parentheses.
[[noreturn]] void Unreachable(const std::string& what) {
  throw VbError(ErrNoPrinter, ErrorDescription(ErrNoPrinter) + " (" + what + ")");
}

}  // namespace

// The measuring writer paints into the buffer, never a file; the buffer is declared first, so it
// is destroyed after the writer that uses it.
QtPrintBackend::QtPrintBackend()
    : measureBuffer_(std::make_unique<QBuffer>()), measureDevice_(std::make_unique<QPdfWriter>(measureBuffer_.get())) {
  measureDevice_->setResolution(PdfDotsPerInch);
}

QtPrintBackend::~QtPrintBackend() = default;

// The default printer's paper, else a US letter sheet.
PaperFrame QtPrintBackend::Paper() {
  // Width and Height keep PaperFrame's own values when there is no default printer or its page
  // size is invalid.
  PaperFrame paper;
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull() && printer.defaultPageSize().isValid()) {
    const QSizeF size = printer.defaultPageSize().size(QPageSize::Point);
    // Points become twips truncated: A4 at 595.28 × 841.89 points gives 11905 × 16837.
    paper.Width = static_cast<int>(size.width() * TwipsPerPoint);
    paper.Height = static_cast<int>(size.height() * TwipsPerPoint);
  }
  paper.Margin = PaperMargin;
  return paper;
}

const QFontMetricsF& QtPrintBackend::Metrics(const FontSpec& font) {
  // Only a change of font rebuilds the metrics, so the returned reference stays valid until
  // Metrics is next called with a different font.
  if (!metrics_ || !(font == measuredFont_)) {
    metrics_.emplace(ToQFont(font), measureDevice_.get());
    measuredFont_ = font;
  }
  return *metrics_;
}

float QtPrintBackend::TextWidth(const std::string& line, const FontSpec& font) {
  const double dots = Metrics(font).horizontalAdvance(QString::fromStdString(line));
  // Dots at PdfDotsPerInch become twips: 600 dots × 1440 / 600 = 1440 twips, one inch.
  return static_cast<float>(dots * TwipsPerInch / PdfDotsPerInch);
}

float QtPrintBackend::LineHeight(const FontSpec& font) {
  return static_cast<float>(Metrics(font).height() * TwipsPerInch / PdfDotsPerInch);
}

void QtPrintBackend::Deliver(const PrintJob& job) {
  // A non-empty PDF destination skips the printer and its dialog entirely.
  if (const std::string pdf = PdfDestination(); !pdf.empty()) return WritePdf(job, pdf);
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(QString::fromStdString(job.Name));
  // The dialog opens in the first page's orientation, or in portrait for a job without pages.
  SetPaperLayout(printer, job.Paper, job.Pages.empty() ? vbPRORPortrait : job.Pages.front().Orientation);
  if (!ChoosePrinter(printer)) Raise(ErrPrinter);
  // A PDF chosen in the dialog is written by WritePdf rather than painted through the printer, so
  // the file appears only once it is whole.
  if (printer.outputFormat() == QPrinter::PdfFormat) return WritePdf(job, printer.outputFileName().toStdString());
  PrintOn(printer, job);
}

bool QtPrintBackend::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

void QtPrintBackend::WritePdf(const PrintJob& job, const std::string& path) {
  if (path.empty()) Unreachable("cannot write " + path);
  try {
    // The pages go to the work file's handle and reach path only through PutInPlace, after
    // painting and flushing succeeded.
    WorkFile work(path);
    QFile file;
    // DontCloseHandle leaves the handle open for the work file to keep after the QFile closes.
    if (!file.open(work.Open(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
      Unreachable("cannot write " + path);
    bool painted = false;
    {
      // The inner scope ends the writer before the file is flushed and closed.
      QPdfWriter writer(&file);
      writer.setResolution(PdfDotsPerInch);
      writer.setCreator("Vandreth");
      writer.setTitle(QString::fromStdString(job.Name));
      painted = PaintJob(writer, job);
    }
    if (!painted || !file.flush()) Unreachable("cannot write " + path);
    file.close();
    work.PutInPlace();
  } catch (const VbError& e) {
    // ErrNoPrinter passes unchanged; any other VbError, such as one from the work file, is
    // replaced by one naming the path. Exceptions of other types propagate untouched.
    if (e.Number == ErrNoPrinter) throw;
    Unreachable("cannot write " + path);
  }
}

void QtPrintBackend::PrintOn(QPrinter& printer, const PrintJob& job) {
  if (!printer.isValid()) Unreachable("no printer");
  if (!PaintJob(printer, job) || printer.printerState() == QPrinter::Error)
    Unreachable(printer.printerName().toStdString());
}

}  // namespace vb::qt
