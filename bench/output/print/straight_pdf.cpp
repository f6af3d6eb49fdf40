/*
 * Paints a recorded print job's pages straight into a PDF file with QPainter and QPdfWriter.
 * PaintStraightPdf opens the file, sets the resolution and the paper from the first page, and
 * builds a single twips-to-dots transform that also shifts by the margin. For each later page it
 * sets that page's orientation before starting it, then PaintOps draws each recorded operation by
 * its kind. FontRun, shared by all pages, sets a font and measures its ascent only when the font
 * changes.
 */
#include "bench/output/print/straight_pdf.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <stdexcept>

#include "platform/printer/print_job.h"
#include "platform/qt/fonts.h"
#include "platform/qt/printed_pages.h"
#include "platform/qt/printing.h"

namespace vd::bench {
namespace {

// Twips are 1/1440 of an inch; the job's coordinates and margin are in twips.
constexpr double TwipsPerInch = 1440;

QPageLayout::Orientation OrientationOf(const vb::PrintedPage& page) {
  return page.Orientation == vb::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The font of the texts painted last: a page's texts come in runs of one font.
class FontRun {
public:
  explicit FontRun(QPainter& painter) : painter_(painter) {}
  // A new font is set and measured only when it differs from the last one, or on the first text
  // painted.
  double Ascent(const vb::FontSpec& font) {
    if (!set_ || !(font == font_)) {
      font_ = font;
      set_ = true;
      painter_.setFont(vb::qt::ToQFont(font));
      ascent_ = QFontMetricsF(painter_.font(), painter_.device()).ascent();
    }
    return ascent_;
  }

private:
  QPainter& painter_;
  vb::FontSpec font_;
  bool set_ = false;
  double ascent_ = 0;
};

void PaintOps(QPainter& painter, FontRun& fonts, const std::vector<vb::DrawOp>& ops, const QTransform& toDots) {
  for (const vb::DrawOp& op : ops) {
    const QPointF a = toDots.map(QPointF(op.x1, op.y1)), b = toDots.map(QPointF(op.x2, op.y2));
    switch (op.kind) {
      case vb::DrawOp::Kind::Text: {
        const double ascent = fonts.Ascent(op.font);
        painter.setPen(vb::qt::ToQColor(op.color));
        // The recorded point is the top of the text; drawText wants the baseline, so the ascent is
        // added.
        painter.drawText(QPointF(a.x(), a.y() + ascent), QString::fromStdString(op.text));
        break;
      }
      case vb::DrawOp::Kind::Line: painter.setPen(vb::qt::ToQColor(op.color)); painter.drawLine(a, b); break;
      case vb::DrawOp::Kind::Box: painter.setPen(vb::qt::ToQColor(op.color)); painter.drawRect(QRectF(a, b)); break;
      case vb::DrawOp::Kind::FilledBox: painter.fillRect(QRectF(a, b), vb::qt::ToQColor(op.color)); break;
      case vb::DrawOp::Kind::Picture: break;  // a grid printout has none
    }
  }
}

}  // namespace

void PaintStraightPdf(const vb::PrintJob& job, const std::string& path) {
  QFile file(QString::fromStdString(path));
  // An empty job is refused because the paper setup reads the first page.
  if (job.Pages.empty() || !file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path);
  QPdfWriter writer(&file);
  writer.setResolution(vb::qt::QtPrintBackend::PdfDotsPerInch);
  vb::qt::SetPaperLayout(writer, job.Paper, job.Pages.front().Orientation);
  QPainter painter(&writer);
  // Twips of the printable area to the writer's dots; the painter itself paints in dots, so fonts keep their size.
  QTransform toDots;
  // Scale then translate maps a point to (twips + margin) × dpi / 1440: at 1200 dots per inch, x =
  // 720 with a 360-twip margin lands at 900 dots.
  toDots.scale(writer.logicalDpiX() / TwipsPerInch, writer.logicalDpiY() / TwipsPerInch);
  toDots.translate(job.Paper.Margin, job.Paper.Margin);
  FontRun fonts(painter);
  for (std::size_t i = 0; i < job.Pages.size(); ++i) {
    if (i > 0) {
      // The orientation is set before newPage so it takes effect on the page being started.
      writer.setPageOrientation(OrientationOf(job.Pages[i]));
      writer.newPage();
    }
    PaintOps(painter, fonts, job.Pages[i].Ops, toDots);
  }
  // The painting is ended so the writer finishes the document while the file is still open.
  painter.end();
}

}  // namespace vd::bench
