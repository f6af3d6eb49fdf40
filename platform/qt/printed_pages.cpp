/*
 * Paints a print job onto a Qt paged device: the paper size comes from the job, each page sets its
 * own orientation, and drawing operations given in twips are mapped to device dots.
 */
#include "platform/qt/printed_pages.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/printer/print_job.h"
#include "platform/qt/draw_op_painter.h"

namespace vb::qt {

namespace {

constexpr double TwipsPerInch = 1440;

QPageLayout::Orientation QtOrientation(int orientation) {
  return orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Twips of the printable area to the device's dots: the paper's margin first, then the device's resolution.
QTransform TwipsToDots(const QPagedPaintDevice& device, const PaperFrame& paper) {
  QTransform t;
  // Scaling before translating shifts points by the margin in twips, then scales: a 720-twip
  // margin at 600 dpi lands at 300 dots.
  t.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
  t.translate(paper.Margin, paper.Margin);
  return t;
}

}  // namespace

void SetPaperLayout(QPagedPaintDevice& device, const PaperFrame& paper, int orientation) {
  // Twips become points by dividing by 20, so a 12240-twip width gives 612 points; ExactMatch
  // keeps that size instead of snapping to a named paper.
  const QPageSize size(QSizeF(paper.Width / 20.0, paper.Height / 20.0), QPageSize::Point, QString(),
                       QPageSize::ExactMatch);
  device.setPageLayout(QPageLayout(size, QtOrientation(orientation), QMarginsF(), QPageLayout::Point));
}

bool PaintJob(QPagedPaintDevice& device, const PrintJob& job) {
  // An empty job paints nothing and counts as success.
  if (job.Pages.empty()) return true;
  SetPaperLayout(device, job.Paper, job.Pages.front().Orientation);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  DrawOpPainter pages(painter);
  for (std::size_t i = 0; i < job.Pages.size(); ++i) {
    const PrintedPage& page = job.Pages[i];
    if (i > 0) {
      // The first page's orientation was set before painting began; later pages change it before
      // their new page starts.
      device.setPageOrientation(QtOrientation(page.Orientation));
      if (!device.newPage()) return false;
    }
    pages.Paint(page.Ops, TwipsToDots(device, job.Paper));
  }
  return painter.end();
}

}  // namespace vb::qt
