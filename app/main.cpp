// The program and its composition root: the Qt host and printing, the main window wired to its subsystems, the
// splash window that starts it; the main window's start-up opens the season, then the event loop runs until the
// main window closes, by the user or by a shut-down, log-out or signal. The one system file that includes Qt.

#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/window/display_font.h"
#include "app/window/main_window.h"
#include "app/main_window_wiring.h"
#include "app/splash_window.h"
#include "platform/dao/file_lock.h"
#include "platform/files/known_folders.h"
#include "platform/forms/user_input.h"
#include "platform/qt/application_start.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_face.h"
#include "platform/qt/html_plain_text.h"
#include "platform/qt/printing.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/quit_requests.h"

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
  const std::unique_ptr<QApplication> app = vb::qt::StartApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  vb::qt::QtHost host;
  vb::SetHost(&host);
  vb::qt::QtPrintBackend printing;
  vb::SetPrintBackend(&printing);
  vb::qt::QtHtmlText html;
  vb::SetHtmlText(&html);
  // The titles' face is the program's own, loaded for this program alone; without it they fall back to another.
  vb::qt::LoadProgramFont(vb::ProgramFolder() + "/" + vd::DisplayFontFile, vd::DisplayFontFamily);
  int code = 0;
  {
    vd::FrmVandreth main;
    vd::WireMainWindow(main);
    main.EndHook = [] { QCoreApplication::quit(); };
    // From the start on, so that a shut-down during the start-up waits for the window rather than killing the
    // program in the middle of opening the season. Before the window is shown and while no database is open (a
    // refusal of the splash window, a question about a damaged season) there is nothing yet to save or to leave
    // half made.
    vb::qt::QuitRequests quitRequests(main, [&main] { return !main.Visible() && !vb::dao::AnyFileHeldHere(); });
    vd::FrmStart start(main);
    start.Load();
    if (!main.ProgramEnded) {
      ScreenshotOnRequest(main);
      code = app->exec();
    }
  }
  vb::SetHtmlText(nullptr);
  vb::SetPrintBackend(nullptr);
  vb::SetHost(nullptr);
  return code;
}
