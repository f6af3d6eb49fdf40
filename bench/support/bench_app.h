#pragma once
// The one Qt application of a benchmark run, offscreen, as the program starts it (pixels at the screen's DPI,
// numbers with their decimal point, the program's display font loaded), and hosts whose pauses return at once, so
// a benchmark measures only the work itself.

#include <string>

#include "platform/forms/headless_host.h"
#include "platform/qt/qt_host.h"
#include "platform/vb_error.h"

namespace vd::bench {

// Starts the application on the first call; later calls return at once. Never destroyed, since Qt's own statics
// may go first.
void EnsureQtApplication();

// A host of either kind whose pauses take no time and are counted. No one answers in a benchmark: a question fails
// the work that asked it, as on the headless host, rather than waiting for ever on the screen.
template <class Host>
class InstantPauses : public Host {
public:
  void Pause(double) override { ++Pauses; }
  int MsgBox(const std::string& prompt, int, const std::string& title) override {
    throw vb::VbError(0, "No one answers the message \"" + prompt + "\" (" + title + ")");
  }
  std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
    throw vb::VbError(0, "No one answers \"" + prompt + "\"");
  }
  int Pauses = 0;
};
using InstantQtHost = InstantPauses<vb::qt::QtHost>;
using InstantHeadlessHost = InstantPauses<vb::HeadlessHost>;

}  // namespace vd::bench
