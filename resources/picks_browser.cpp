// PicksBrowser: the companion of the picks files window. It shows the open-file dialog on the folder it is started
// in, for the picks files of e-mail and text, under the title by which the program closes it; it ends with the
// dialog.

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "resources/picks_browser_dialog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(picks_browser::ProgramIcon());
  QFileDialog dialog(nullptr, QString(), QDir::currentPath());
  picks_browser::SetUp(dialog);
  dialog.exec();
  return 0;
}
