#include "platform/qt/application_start.h"

#include <clocale>

#include "platform/files/known_folders.h"
#include "platform/qt/focus_style.h"
#include "platform/qt/resources.h"
#include "platform/qt/twips.h"

namespace vb::qt {

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  EnsureRuntimeFolder();
  FollowScreenDpi();
  auto app = std::make_unique<QApplication>(argc, argv);
  SetProgramIcon();
  ShowKeyboardFocusAlways();
  std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; numbers keep their decimal point
  return app;
}

void SetProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace vb::qt
