#pragma once
// The floor of a printout: its recorded pages painted straight with QPainter into a QPdfWriter, each text in its font
// at its point and each line and box as it lies, with nothing of the program's layout, measuring or drawing model.

#include <string>

namespace vb {
struct PrintJob;
}

namespace vd::bench {

// Writes `job` to the PDF file `path` at the resolution the program's PDF files have.
void PaintStraightPdf(const vb::PrintJob& job, const std::string& path);

}  // namespace vd::bench
