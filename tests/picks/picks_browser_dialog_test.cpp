// The PicksBrowser's dialog, shown: its labels and side panel entries hold their whole texts at the DPI CTest runs
// it at (96 and 144), and it carries the program's icon.
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

#include "resources/picks_browser_dialog.h"

namespace {

// Qt's dialog keeps its layout in the user's settings: here the side panel's two entries, left narrow at another
// DPI.
class PicksBrowserDialog : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QSettings kept(QSettings::UserScope, "QtProject");
    kept.setValue("FileDialog/sidebarWidth", 40);
    kept.setValue("FileDialog/shortcuts", QStringList{"file:", QUrl::fromLocalFile(QDir::homePath()).toString()});
    kept.sync();
    qputenv("VANDRETH_RESOURCE_DIR", VANDRETH_CARRIED_DIR);
    made = std::make_unique<QFileDialog>(nullptr, QString(), QDir::tempPath());
    picks_browser::SetUp(dialog());
    dialog().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
  }
  void TearDown() override {
    made.reset();
    qunsetenv("VANDRETH_RESOURCE_DIR");
    qunsetenv("XDG_CONFIG_HOME");
  }
  QFileDialog& dialog() { return *made; }
  QTemporaryDir config;
  std::unique_ptr<QFileDialog> made;
};

TEST_F(PicksBrowserDialog, ItsLabelsHoldTheirTexts) {
  int shown = 0;
  for (QLabel* label : dialog().findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    ++shown;
    const QString text = QString(label->text()).remove('&');
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(text)) << text.toStdString();
  }
  EXPECT_GE(shown, 3) << "Look in, File name, Files of type";
}

TEST_F(PicksBrowserDialog, ItsSidePanelHoldsItsEntries) {
  auto* side = dialog().findChild<QListView*>("sidebar");
  ASSERT_NE(side, nullptr);
  ASSERT_GT(side->model()->rowCount(), 0);
  for (int row = 0; row < side->model()->rowCount(); ++row) {
    const QModelIndex entry = side->model()->index(row, 0);
    EXPECT_LE(side->sizeHintForIndex(entry).width(), side->viewport()->width())
        << entry.data().toString().toStdString();
  }
}

TEST_F(PicksBrowserDialog, CarriesTheProgramsIcon) {
  EXPECT_EQ(dialog().windowTitle(), "PicksBrowser");
  const QImage drawn(QString(VANDRETH_CARRIED_DIR) + "/program_icon_32.png");
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(dialog().windowIcon().pixmap(32, 32).toImage().convertToFormat(drawn.format()), drawn);
}

}  // namespace
