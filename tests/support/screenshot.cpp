/*
 * Saves pictures for a person to look at: a shown window's face grabbed through its Qt widget, or
 * a rectangle of the primary screen, each written as a PNG into the screenshot folder, which is
 * made on first use.
 */
#include "tests/support/screenshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "platform/qt/form_face.h"

namespace vb::test {

namespace {

QString ScreenshotFile(const std::string& name) {
  QDir().mkpath(VANDRETH_SCREENSHOT_DIR);
  return QString(VANDRETH_SCREENSHOT_DIR) + "/" + QString::fromStdString(name) + ".png";
}

}  // namespace

QPixmap SaveScreenshot(vb::Form& form, const std::string& name) {
  vb::qt::FormFace* face = vb::qt::FormFace::Find(form);
  if (!face) return {};
  // A short wait lets pending events, painting among them, run before the grab.
  QTest::qWait(20);
  QPixmap shot = face->grab();
  shot.save(ScreenshotFile(name));
  return shot;
}

QImage SaveScreenArea(const QRect& area, const std::string& name, int settleMs) {
  QTest::qWait(settleMs);
  const QImage shot =
      QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  shot.save(ScreenshotFile(name));
  return shot;
}

}  // namespace vb::test
