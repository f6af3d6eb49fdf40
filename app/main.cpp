// The program: the splash window starts it, the main window's start-up opens the season, then the event loop runs
// until the main window closes.

#include <QApplication>
#include <QTimer>

#include "app/main_window.h"
#include "app/splash_window.h"
#include "platform/files/known_folders.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/twips.h"

namespace {

// With $VANDRETH_SCREENSHOT=<file.png> the program saves a picture of its main window once it shows, then closes
// the window as the user would: how a test looks at the real program on a real display.
void ScreenshotOnRequest(vd::FrmVandreth& main) {
  const QString path = qEnvironmentVariable("VANDRETH_SCREENSHOT");
  if (path.isEmpty()) return;
  QTimer::singleShot(1500, [&main, path] {
    if (vb::qt::FormFace* face = vb::qt::FormFace::Find(main)) face->grab().save(path);
    vb::UserClose(main);
  });
}

}  // namespace

int main(int argc, char** argv) {
  vb::EnsureRuntimeFolder();
  vb::qt::FollowScreenDpi();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  vb::qt::QtHost host;
  vb::SetHost(&host);
  int code = 0;
  {
    vd::FrmVandreth main;
    main.EndHook = [] { QCoreApplication::quit(); };
    vd::FrmStart start(main);
    start.Load();
    if (!main.ProgramEnded) {
      ScreenshotOnRequest(main);
      code = app.exec();
    }
  }
  vb::SetHost(nullptr);
  return code;
}
