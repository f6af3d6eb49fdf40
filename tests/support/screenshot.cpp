#include "tests/support/screenshot.h"

#include <QDir>
#include <QTest>

#include "platform/qt/form_face.h"

namespace vb::test {

QPixmap SaveScreenshot(vb::Form& form, const std::string& name) {
  vb::qt::FormFace* face = vb::qt::FormFace::Find(form);
  if (!face) return {};
  QTest::qWait(20);
  QPixmap shot = face->grab();
  QDir().mkpath(VANDRETH_SCREENSHOT_DIR);
  shot.save(QString(VANDRETH_SCREENSHOT_DIR) + "/" + QString::fromStdString(name) + ".png");
  return shot;
}

}  // namespace vb::test
