#include "bench/support/bench_app.h"

#include <QApplication>
#include <clocale>
#include <string>

#include "app/window/display_font.h"
#include "platform/files/known_folders.h"
#include "platform/qt/fonts.h"
#include "platform/qt/twips.h"

namespace vd::bench {

void EnsureQtApplication() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "vandreth_bench";
    static char* argv[] = {name, nullptr};
    vb::EnsureRuntimeFolder();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::qt::FollowScreenDpi();
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; numbers keep their decimal point
    vb::qt::LoadProgramFont(std::string(VANDRETH_CARRIED_DIR) + "/" + DisplayFontFile, DisplayFontFamily);
    return true;
  }();
  (void)started;
}

}  // namespace vd::bench
