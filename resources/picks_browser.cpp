// PicksBrowser: the companion of the picks files window. It shows the open-file dialog on the folder it is started
// in, for the picks files of e-mail and text, under the title by which the program closes it; it ends with the
// dialog.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

constexpr const char* Title = "PicksBrowser";

// The dialog's file types; each names its patterns in parentheses, as the dialog reads them.
QStringList FileTypes() {
  return {"Email Files (*.eml)", "Text Files (*.txt)", "Email & Text Files (*.eml *.txt)"};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFileDialog dialog(nullptr, Title, QDir::currentPath());
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(FileTypes());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.exec();
  return 0;
}
