// Pictures of the windows as they stand on a real display (CTest runs this under Xvfb when it is installed): the
// main window on a saved week, the Options window over it on its " Save " tab with a disabled box, the winner, pick
// and guess editors open, the About box over the main window, the help window at the Options window's topic, the
// name editor on a new player's column, the season dialog of Open Season and the Stats window over the main
// window, and the Tools > Viewer submenu with both sibling programs installed. Each picture is the screen's area of
// the windows it shows, so a window over another shows as it lies.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "app/window/about_box.h"
#include "app/window/help_topics.h"
#include "app/window/options_window.h"
#include "app/window/season_dialog.h"
#include "app/tools_menu.h"
#include "grid/week/week_grid.h"
#include "output/viewer/viewer_programs.h"
#include "platform/dao/dao.h"
#include "totals/stats_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "platform/qt/help_window.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

class WindowScreenshotTest : public SavedWeekTest {
protected:
  void SetUp() override { StartOnSavedWeek(); }

  // The screen under the main window, saved as screenshots/<name>.png.
  QImage Picture(const std::string& name) { return Picture(name, Face(w).frameGeometry()); }
  QImage Picture(const std::string& name, const QRect& area) { return vb::test::SaveScreenArea(area, name); }
  // The menu bar's menu of that title opened as a click opens it; null when it has none or it did not open.
  QAction* OpenMenu(const QString& title) {
    QMenuBar* bar = Face(w).MenuBarWidget();
    for (QAction* a : bar->actions()) {
      if (a->text() != title) continue;
      bar->setActiveAction(a);
      return QTest::qWaitFor([a] { return a->menu()->isVisible(); }, 2000) ? a : nullptr;
    }
    return nullptr;
  }
  // A click on the grid's cell as the window system delivers it.
  void ClickGridCell(int row, int col) {
    auto* table = qobject_cast<QTableView*>(GridTable());
    const QPoint cell = table->visualRect(table->model()->index(row, col)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
  }
};

TEST_F(WindowScreenshotTest, TheMainWindowOnASavedWeek) {
  ASSERT_EQ(w.FlexGrid.TextMatrix(WeekScoreRow, VisitorColumn), SavedMarker);
  const QImage shot = Picture("screen_main_window_saved_week");
  EXPECT_EQ(shot.size(), Face(w).size());
}

TEST_F(WindowScreenshotTest, TheOptionsWindowOnItsSaveTabWithADisabledBox) {
  w.MnuTool_Click(5);
  ASSERT_TRUE(BecomesActive(w.options()));
  FrmOptions& o = w.options();
  ASSERT_TRUE(vb::UserSelectTab(o.TabStrip1, 1));
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Position)));
  ASSERT_FALSE(o.Box(OptionBox::PositionOnSave).Enabled());
  EXPECT_FALSE(WidgetOf(o.Box(OptionBox::PositionOnOpen))->isEnabled());
  const QImage shot = Picture("screen_options_save_tab");
  EXPECT_FALSE(shot.isNull());
  ASSERT_TRUE(vb::UserClick(o.Box(OptionBox::Position)));  // the setting as it was
}

TEST_F(WindowScreenshotTest, TheWinnerPickAndGuessEditorsOpen) {
  const struct {
    int Row, Col;
    const vb::Control& Editor;
    const char* Name;
  } editors[] = {{FirstGameRow, WinnerColumn, w.LstScore, "screen_winner_editor"},
                 {FirstGameRow, FirstPlayerColumn, w.LstPic, "screen_pick_editor"},
                 {TieBreakerRow, FirstPlayerColumn, w.TxtBreaker, "screen_guess_editor"}};
  for (const auto& e : editors) {
    SCOPED_TRACE(e.Name);
    ClickGridCell(e.Row, e.Col);
    ASSERT_TRUE(e.Editor.Visible());
    const QImage shot = Picture(e.Name);
    EXPECT_FALSE(shot.isNull());
  }
}

TEST_F(WindowScreenshotTest, TheAboutBoxOverTheMainWindow) {
  ASSERT_TRUE(vb::UserChoose(w.MnuAbout(2)));
  ASSERT_TRUE(BecomesActive(*w.AboutBox));
  const QRect area = Face(w).frameGeometry().united(Face(*w.AboutBox).frameGeometry());
  const QImage shot = Picture("screen_about_box", area);
  EXPECT_FALSE(shot.isNull());
  ASSERT_TRUE(vb::UserClick(w.AboutBox->CmdAbout));
  EXPECT_TRUE(w.Enabled());
}

TEST_F(WindowScreenshotTest, TheHelpWindowAtTheOptionsTopic) {
  std::filesystem::copy_file(std::filesystem::path(VANDRETH_RESOURCES_DIR) / HelpFileName, HelpFilePath());
  host.ShowsHelpWindow = true;
  w.MnuTool_Click(5);
  ASSERT_TRUE(BecomesActive(w.options()));
  ASSERT_TRUE(vb::UserKey(w.options(), vb::vbKeyF1));
  vb::qt::HelpWindow* help = host.ShownHelp();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help, 2000));
  // The help window over the Options window, which left its topmost place for it.
  const QRect area = help->frameGeometry().united(Face(w.options()).frameGeometry()).united(Face(w).frameGeometry());
  const QImage shot = Picture("screen_help_options", area);
  EXPECT_FALSE(shot.isNull());
  ASSERT_TRUE(vb::UserClick(w.options().CmdOpt(0)));
}

TEST_F(WindowScreenshotTest, TheNameEditorOnANewColumn) {
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(0)));
  ASSERT_TRUE(w.TxtName.Visible());
  ASSERT_TRUE(vb::UserType(w.TxtName, "zoe"));
  ASSERT_EQ(w.TxtName.Text(), "Zoe");
  QWidget* editor = WidgetOf(w.TxtName);
  auto* table = qobject_cast<QTableView*>(GridTable());
  const QRect header = table->visualRect(table->model()->index(HeaderRow, w.EditCol));
  // The editor lies over the header cell of its column, in front of the grid.
  const QPoint at = editor->mapTo(editor->window(), QPoint(0, 0));
  const QPoint cell = table->viewport()->mapTo(editor->window(), header.topLeft());
  EXPECT_LE((at - cell).manhattanLength(), 3) << at.x() << "," << at.y() << " vs " << cell.x() << "," << cell.y();
  EXPECT_TRUE(editor->isVisible());
  const QImage shot = Picture("screen_name_editor_new_column");
  EXPECT_FALSE(shot.isNull());
}

TEST_F(WindowScreenshotTest, TheSeasonDialogOfOpenSeason) {
  w.MnuFile_Click(OpenSeasonCommand);
  FrmNew& dialog = w.SeasonDialog();
  ASSERT_TRUE(BecomesActive(dialog));
  EXPECT_EQ(dialog.TxtFile.Text(), w.ShownSeason());
  const QImage shot = Picture("screen_season_dialog");
  EXPECT_FALSE(shot.isNull());
  ASSERT_TRUE(vb::UserKey(dialog, vb::vbKeyEscape));
  EXPECT_TRUE(w.Enabled());
}

TEST_F(WindowScreenshotTest, TheStatsWindowOverTheMainWindow) {
  w.MnuStats_Click(0);
  ASSERT_NE(w.StatsWindow, nullptr);
  auto& stats = static_cast<FrmStats&>(*w.StatsWindow);
  ASSERT_TRUE(stats.Visible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Face(stats), 2000));
  ASSERT_TRUE(vb::UserChoose(stats.List1, 1));  // the wins line, shown whole in the header
  const QRect area = Face(w).frameGeometry().united(Face(stats).frameGeometry());
  const QImage shot = Picture("screen_stats_window", area);
  EXPECT_FALSE(shot.isNull());
  ASSERT_TRUE(vb::UserKey(stats, vb::vbKeyEscape));
  EXPECT_TRUE(w.Enabled());
}

// The frame: the menu bar's five titles, the ten toolbar buttons with their pictures, the status line.
TEST_F(WindowScreenshotTest, TheMainWindowsFrameWithItsToolbar) {
  QMenuBar* bar = Face(w).MenuBarWidget();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* a : bar->actions())
    if (a->isVisible()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Players", "&Reports", "&Tools", "&Help"}));
  for (int i = 0; i <= 9; ++i) {
    SCOPED_TRACE(i);
    auto* button = qobject_cast<QPushButton*>(WidgetOf(w.CmdTool(i)));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
  }
  EXPECT_EQ(w.PlayerCountLabel(), "Week 1  |  Players: 3");
  const QImage shot = Picture("screen_main_window_frame");
  EXPECT_EQ(shot.size(), Face(w).size());
}

// The season's games were set from a schedule file, so its Stats are offered too.
TEST_F(WindowScreenshotTest, TheToolsMenuOpenOnASavedWeek) {
  w.SeasonDb->Execute("CREATE TABLE Teams (Team TEXT(30));");
  QAction* tools = OpenMenu("&Tools");
  ASSERT_NE(tools, nullptr);
  // Opening it ran the title's preparation.
  EXPECT_EQ(w.MnuViewer(0).Caption(), "&Week 1  Viewer / Player Sheet File");
  EXPECT_TRUE(w.MnuTool(ViewerToolsItem).Enabled());
  EXPECT_TRUE(w.MnuTool(StatsToolsItem).Enabled());
  const QRect area = Face(w).frameGeometry().united(tools->menu()->geometry());
  const QImage shot = Picture("screen_tools_menu", area);
  EXPECT_FALSE(shot.isNull());
  tools->menu()->close();
}

// Both sibling programs installed: the Viewer submenu offers to start them below its separator.
TEST_F(WindowScreenshotTest, TheViewerSubmenuWithBothProgramsInstalled) {
  for (const char* program : {"Vandreth Viewer/Vandreth Viewer.exe", "Vandreth Player Sheet/Vandreth Player Sheet.exe"})
    folders.Write(std::filesystem::path("home") / program, "");
  ShowViewerItems(w);  // as the start-up finds them
  QAction* tools = OpenMenu("&Tools");
  ASSERT_NE(tools, nullptr);
  QAction* viewer = nullptr;
  for (QAction* a : tools->menu()->actions())
    if (a->text() == "&Viewer") viewer = a;
  ASSERT_NE(viewer, nullptr);
  tools->menu()->setActiveAction(viewer);
  viewer->menu()->popup(tools->menu()->actionGeometry(viewer).topRight() + tools->menu()->pos());
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->menu()->isVisible(); }, 2000));
  QStringList shown;
  for (QAction* a : viewer->menu()->actions())
    if (a->isVisible()) shown << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(shown, (QStringList{"&Week 1  Viewer / Player Sheet File", "-", "Grid Viewer Exe", "Grid Player Sheet Exe"}));
  const QRect area = Face(w).frameGeometry().united(tools->menu()->geometry()).united(viewer->menu()->geometry());
  EXPECT_FALSE(Picture("screen_viewer_menu", area).isNull());
  viewer->menu()->close();
  tools->menu()->close();
}

TEST_F(WindowScreenshotTest, TheOptionsWindowsSearchTabWithItsFolderLevels) {
  w.MnuTool_Click(5);
  ASSERT_TRUE(BecomesActive(w.options()));
  FrmOptions& o = w.options();
  ASSERT_TRUE(vb::UserSelectTab(o.TabStrip1, 2));
  EXPECT_EQ(o.ImgFolders.Picture(), "FolderLevels");
  EXPECT_TRUE(WidgetOf(o.ImgFolders)->isVisible());
  const QImage shot = Picture("screen_options_search_tab", Face(o).frameGeometry());
  EXPECT_FALSE(shot.isNull());
}

}  // namespace
}  // namespace vd::test
