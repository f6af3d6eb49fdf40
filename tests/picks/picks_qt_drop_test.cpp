// Real Qt drops of file addresses on the offscreen widgets: on the grid a picks file is read into its player's
// column; on the picks files window's list picks files are copied into its folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QUrl>
#include <filesystem>

#include "platform/qt/form_face.h"
#include "platform/forms/constants.h"
#include "tests/picks/picks_window_fixture.h"
#include "tests/support/file_kinds.h"
#include "tests/support/step_watch.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

using QtDroppedPicks = PicksWindowTest;

// The drag's entry first: Qt hands a drop only to a widget that accepted it.
bool DropUrls(QWidget* target, const std::vector<std::string>& paths, QPoint at, Qt::DropActions actions) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  mime.setUrls(urls);
  QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, {});
  QCoreApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, {});
  QCoreApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

TEST_F(QtDroppedPicks, AFileDroppedOnTheGridWidgetIsReadIntoItsPlayersColumn) {
  const std::string ann = folders.Write("outside/Ann.txt", "Miami 9").string();
  QWidget* grid = vb::qt::FormFace::Of(w).WidgetOf(w.FlexGrid);
  ASSERT_NE(grid, nullptr);
  auto* table = grid->findChild<QTableView*>();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(DropUrls(table->viewport(), {ann}, QPoint(40, 40), Qt::CopyAction));
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");
}

TEST_F(QtDroppedPicks, FilesDroppedOnTheListWidgetAreCopiedIntoItsFolder) {
  FrmFile& f = Open();
  const std::string cid = folders.Write("outside/Cid.txt", "Miami 9").string();
  auto* list = qobject_cast<QListWidget*>(vb::qt::FormFace::Of(f).WidgetOf(f.File1));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(DropUrls(list->viewport(), {cid}, QPoint(10, 10), Qt::CopyAction | Qt::MoveAction));
  EXPECT_TRUE(fs::exists(fs::path(PicksFolderPath()) / "Cid.txt"));
  EXPECT_TRUE(fs::exists(cid)) << "copied, not moved";
  EXPECT_EQ(list->count(), 4);
}

// A pipe named like a picks file, dropped on the list widget: told at once, neither read nor copied.
TEST_F(QtDroppedPicks, APipeDroppedOnTheListWidgetIsToldAtOnceAndNotCopied) {
  FrmFile& f = Open();
  const fs::path pipe = folders.Home() / "outside" / "Dee.txt";
  fs::create_directories(pipe.parent_path());
  ASSERT_EQ(vb::test::MakeFileOfKind(vb::test::FileKind::Fifo, pipe), "");
  auto* list = qobject_cast<QListWidget*>(vb::qt::FormFace::Of(f).WidgetOf(f.File1));
  ASSERT_NE(list, nullptr);
  host.ExpectMsgBox("Vandreth has encountered an error with this player file. (75)", vb::vbOK, "Vandreth");
  vb::test::RunBounded("a pipe dropped on the list", [&] {
    EXPECT_TRUE(DropUrls(list->viewport(), {pipe.string()}, QPoint(10, 10), Qt::CopyAction | Qt::MoveAction));
  });
  host.Verify();
  EXPECT_FALSE(fs::exists(fs::path(PicksFolderPath()) / "Dee.txt"));
  EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
  EXPECT_TRUE(f.Enabled());
}

}  // namespace
}  // namespace vd::test
