// Every test binary runs inside one QApplication (offscreen in CI), as the program runs inside one.
#include <gtest/gtest.h>
#include <memory>

#include "platform/qt/application_start.h"
#include "tests/support/unprivileged_run.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  vb::test::ReportToParentWhenUnprivilegedChild();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  const std::unique_ptr<QApplication> app = vb::qt::StartApplication(argc, argv);
  return RUN_ALL_TESTS();
}
