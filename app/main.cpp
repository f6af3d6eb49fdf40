// The program: one main window over the Qt host.

#include <QApplication>

#include "app/main_window.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vb::qt::QtHost host;
  vb::SetHost(&host);
  int code = 0;
  {
    vd::FrmVandreth main;
    main.SetUpWindow();
    main.SetUpWeekGrid();
    main.LoadSettings();
    main.MeasureWeekScoreTemplate();
    main.Show();
    main.SetUpAfterShow();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    code = app.exec();
  }
  vb::SetHost(nullptr);
  return code;
}
