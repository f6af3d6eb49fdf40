#include "resources/picks_browser_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStringList>
#include <QTreeView>

namespace picks_browser {
namespace {

// The dialog's file types; each names its patterns in parentheses, as the dialog reads them.
QStringList FileTypes() {
  return {"Email Files (*.eml)", "Text Files (*.txt)", "Email & Text Files (*.eml *.txt)"};
}

// Qt's dialog lays its labels, its side panel and its file columns out in pixels fixed for 96 DPI; a larger type
// needs them wider, and the dialog with them. Its size hint is measured in the type of the DPI already: it is the
// size.
void FitTexts(QFileDialog& dialog) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setMinimumWidth(label->sizeHint().width());
  if (auto* side = dialog.findChild<QListView*>("sidebar"))
    side->setMinimumWidth(side->sizeHintForColumn(0) + 2 * side->frameWidth() +
                          side->verticalScrollBar()->sizeHint().width());
  if (auto* files = dialog.findChild<QTreeView*>("treeView"))
    for (int column = 1; column < files->header()->count(); ++column)
      files->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  dialog.resize(dialog.sizeHint());
}

}  // namespace

QIcon ProgramIcon() {
  const QDir beside(QCoreApplication::applicationDirPath());
  QStringList folders{beside.filePath("resources"), beside.path()};
  if (const QString env = qEnvironmentVariable("VANDRETH_RESOURCE_DIR"); !env.isEmpty()) folders.prepend(env);
  for (const QString& path : folders) {
    const QDir folder(path);
    QIcon icon;
    for (const QString& file : folder.entryList({"program_icon_*.png"}, QDir::Files))
      icon.addFile(folder.filePath(file));
    if (!icon.isNull()) return icon;
  }
  return QIcon();
}

void SetUp(QFileDialog& dialog) {
  dialog.setWindowTitle(Title);
  dialog.setWindowIcon(ProgramIcon());
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(FileTypes());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  FitTexts(dialog);
}

}  // namespace picks_browser
