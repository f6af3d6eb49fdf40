#pragma once
// A recorded print job painted page by page onto a printer or a PDF writer.

class QPagedPaintDevice;

namespace vb {
struct PaperFrame;
struct PrintJob;
}  // namespace vb

namespace vb::qt {

// The layout of the job's paper in an orientation, without margins: the pages are painted from the paper's corner.
void SetPaperLayout(QPagedPaintDevice& device, const PaperFrame& paper, int orientation);

// Paints every page of the job; false when the device cannot be painted on (a printer out of reach, a file that
// cannot be written).
bool PaintJob(QPagedPaintDevice& device, const PrintJob& job);

}  // namespace vb::qt
