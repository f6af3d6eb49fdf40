#pragma once
// The one Qt application of a benchmark run, offscreen, as the program starts it (pixels at the screen's DPI,
// numbers with their decimal point, the program's display font loaded), and hosts whose pauses return at once, so
// a benchmark measures only the work itself.

#include "platform/forms/headless_host.h"
#include "platform/qt/qt_host.h"

namespace vd::bench {

// Starts the application on the first call; later calls return at once. Never destroyed, since Qt's own statics
// may go first.
void EnsureQtApplication();

// A host of either kind whose pauses take no time and are counted.
template <class Host>
class InstantPauses : public Host {
public:
  void Pause(double) override { ++Pauses; }
  int Pauses = 0;
};
using InstantQtHost = InstantPauses<vb::qt::QtHost>;
using InstantHeadlessHost = InstantPauses<vb::HeadlessHost>;

}  // namespace vd::bench
