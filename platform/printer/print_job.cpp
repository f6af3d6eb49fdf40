/*
 * Landscape swaps the upright sheet's sides, and any other orientation reads as portrait. The
 * margin comes off both edges.
 */
#include "platform/printer/print_job.h"

namespace vb {

int PaperFrame::PrintableWidth(int orientation) const {
  return (orientation == vbPRORLandscape ? Height : Width) - 2 * Margin;
}

int PaperFrame::PrintableHeight(int orientation) const {
  return (orientation == vbPRORLandscape ? Width : Height) - 2 * Margin;
}

}  // namespace vb
