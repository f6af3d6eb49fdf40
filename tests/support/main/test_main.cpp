// Every test binary runs inside one QApplication (offscreen in CI), as the program runs inside one.
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

#include "platform/files/known_folders.h"
#include "platform/qt/focus_style.h"
#include "platform/qt/twips.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  vb::EnsureRuntimeFolder();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  vb::qt::FollowScreenDpi();
  QApplication app(argc, argv);
  vb::qt::ShowKeyboardFocusAlways();
  std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; numbers keep their decimal point
  return RUN_ALL_TESTS();
}
