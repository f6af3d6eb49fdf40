#pragma once
// A print job as the printer records it: its paper and its pages, each a list of drawing operations in twips from
// the top left corner of the printable area.

#include <string>
#include <vector>

#include "platform/forms/drawing_surface.h"

namespace vb {

// Printer orientations.
inline constexpr int vbPRORPortrait = 1;
inline constexpr int vbPRORLandscape = 2;

// A sheet of the printer's paper upright, and the margin it cannot print in, all round; twips.
struct PaperFrame {
  int Width = 12240;
  int Height = 15840;
  int Margin = 360;
  // The printable area in an orientation.
  int PrintableWidth(int orientation) const;
  int PrintableHeight(int orientation) const;
};

struct PrintedPage {
  int Orientation = vbPRORPortrait;
  std::vector<DrawOp> Ops;
};

struct PrintJob {
  // What the printing system calls the job, and a PDF's title.
  std::string Name;
  PaperFrame Paper;
  std::vector<PrintedPage> Pages;
};

}  // namespace vb
