/*
 * Starts the run's only Qt application once, on the offscreen platform unless QT_QPA_PLATFORM is
 * already set, and loads the program's display font from the carried folder.
 */
#include "bench/support/bench_app.h"

#include <string>

#include "app/window/display_font.h"
#include "platform/qt/application_start.h"
#include "platform/qt/fonts.h"

namespace vd::bench {

void EnsureQtApplication() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "vandreth_bench";
    static char* argv[] = {name, nullptr};
    // An existing platform setting is kept; only an unset one becomes offscreen.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    vb::qt::StartApplication(argc, argv).release();  // lives as long as the benchmarks
    vb::qt::LoadProgramFont(std::string(VANDRETH_CARRIED_DIR) + "/" + DisplayFontFile, DisplayFontFamily);
    return true;
  }();
  (void)started;
}

}  // namespace vd::bench
