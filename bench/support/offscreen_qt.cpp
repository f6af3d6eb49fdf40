#include "bench/support/offscreen_qt.h"

#include <QApplication>

#include "platform/qt/qt_host.h"

namespace vd::bench {

// Forces the offscreen platform, then makes one static QApplication and Qt host and makes that
// host current on each call.
void UseOffscreenQtHost() {
  static int argc = 1;
  static char name[] = "vandreth_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  static vb::qt::QtHost host;
  vb::SetHost(&host);
}

}  // namespace vd::bench
