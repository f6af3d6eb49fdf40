// Pictures of the picks import's windows on a virtual X display (offscreen when Xvfb is missing): the picks files
// window over the main window with its help list shown, the companion PicksBrowser open on the picks folder, and a
// player's column read from a saved e-mail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/window/menu_design.h"
#include "app/window/window_helpers.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "picks/picks_browser.h"
#include "picks/picks_file_commands.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "store/season_layout.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/mail/saved_mails.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

class PicksScreenshotTest : public SavedWeekTest {
protected:
  void SetUp() override {
    startedIn_ = fs::current_path();
    StartOnSavedWeek();
    fs::create_directories(PicksFolder());
    for (const char* file : {"Ann.eml", "Bob.txt", "Cid.txt", "Zed.txt"})
      std::ofstream(PicksFolder() + "/" + file) << "x";
  }
  void TearDown() override {
    if (PicksBrowserRuns(w)) WindowExist();
    fs::current_path(startedIn_);
    SavedWeekTest::TearDown();
  }
  FrmFile& OpenPicksWindow() {
    EXPECT_TRUE(vb::UserChoose(w.MnuAPlayers(PlayerPicksItem)));
    FrmFile& f = *w.picks().Window();
    EXPECT_TRUE(BecomesActive(f));
    return f;
  }

  fs::path startedIn_;
};

TEST_F(PicksScreenshotTest, ThePicksWindowWithItsHelpList) {
  FrmFile& f = OpenPicksWindow();
  ASSERT_TRUE(vb::UserClick(f.CmdFile(HelpListButton)));
  ASSERT_TRUE(vb::UserClickRow(f.File1, 0));
  ASSERT_EQ(f.CmbPlayers.Text(), "Ann");
  const QRect area = Face(w).frameGeometry().united(Face(f).frameGeometry());
  const QImage shot = vb::test::SaveScreenArea(area, "screen_picks_window_help_list");
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(WidgetOf(f.List1)->isVisible());
}

TEST_F(PicksScreenshotTest, ThePicksBrowserOnThePicksFolder) {
  fs::copy_file(fs::path(VANDRETH_CARRIED_DIR) / PicksBrowserFile, PicksBrowserProgram());
  FrmFile& f = OpenPicksWindow();
  ASSERT_TRUE(vb::UserClick(f.CmdFile(ExplorerButton)));
  ASSERT_TRUE(PicksBrowserRuns(w));
  QTest::qWait(2500);  // the browser is another program: its dialog shows in its own time
  const QImage shot =
      vb::test::SaveScreenArea(QGuiApplication::primaryScreen()->geometry(), "screen_picks_browser");
  EXPECT_FALSE(shot.isNull());
  EXPECT_FALSE(f.CmdFile(ExplorerButton).Enabled());
  EXPECT_FALSE(WidgetOf(f.CmdFile(ExplorerButton))->isEnabled()) << "the button shows that it waits";
  EXPECT_TRUE(PicksBrowserRuns(w)) << "the dialog waits for the user";
}

// The pop-up as the real menu shows it: prepared by a right press (the scripted host dismisses its own), then
// opened by the Qt host, pictured and closed.
TEST_F(PicksScreenshotTest, TheFileListsPopUpMenuForOneSelectedFile) {
  FrmFile& f = OpenPicksWindow();
  ASSERT_TRUE(vb::UserClickRow(f.File1, 1));
  host.ExpectPopupMenu("");
  ASSERT_TRUE(vb::UserMouseDown(f.File1, vb::vbRightButton));
  ASSERT_EQ(f.MnuGet(0).Caption(), "Bob (Bob.txt)");
  ASSERT_TRUE(f.MnuFile(OpenFileItem).Visible());
  QImage shot;
  QStringList texts;
  QTimer::singleShot(400, [&] {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    for (QAction* a : popup->actions()) texts << a->text();
    const QRect area = Face(f).frameGeometry().united(popup->frameGeometry());
    shot = vb::test::SaveScreenArea(area, "screen_picks_list_popup");
    popup->close();
  });
  const float x = static_cast<float>(f.File1.Left() + 600), y = static_cast<float>(f.File1.Top() + 400);
  host.vb::qt::QtHost::PopupMenu(f, f.MnuPopUp, x, y, nullptr);
  EXPECT_FALSE(shot.isNull());
  EXPECT_EQ(texts, (QStringList{"&Get Picks For:", "&Delete", "", "&Open Bob.txt", "&Refresh List", "",
                                "&Search for Picks"}));
}

// An e-mail whose picks stand in an HTML table beside a blank text part, behind 8 KB of header lines, read into
// Ann's column through the picks window's one-file request.
TEST_F(PicksScreenshotTest, AColumnReadFromAnHtmlMail) {
  using vb::test::MailEncoding;
  const std::string html = "<p>Hi, my picks:</p><table><tr><td>Lions</td><td>4</td></tr><tr><td>Vikings</td>"
                           "<td>3</td></tr><tr><td>Eagles</td><td>2</td></tr><tr><td>Commanders</td><td>1</td></tr>"
                           "</table><p>Tie breaker (38)</p>";
  std::ofstream(PicksFolder() + "/Ann.eml", std::ios::binary)
      << vb::test::MailBytes({.Subject = "Bears or Packers this week?",
                              .Bodies = {{.Text = " \r\n", .Encoding = MailEncoding::QuotedPrintable},
                                         {.Subtype = "html", .Text = html, .Encoding = MailEncoding::Base64}},
                              .HeaderBytes = 8192});
  // The saved season has no team aliases yet.
  w.SeasonDb->Execute("CREATE TABLE Teams (Team TEXT(50), Name1 TEXT(50), Name2 TEXT(50), Name3 TEXT(50), "
                      "Name4 TEXT(50), Name5 TEXT(50));");
  FrmFile& f = OpenPicksWindow();
  ASSERT_TRUE(vb::UserClickRow(f.File1, 0));
  ASSERT_EQ(f.CmbPlayers.Text(), "Ann");
  ASSERT_TRUE(vb::UserClick(f.CmdFile(GetPicksButton)));
  const vb::FlexGrid& g = w.FlexGrid;
  int ann = FirstPlayerColumn;
  while (ann < g.Cols() && g.TextMatrix(HeaderRow, ann) != "Ann") ++ann;
  ASSERT_LT(ann, g.Cols());
  std::vector<std::string> picks;
  for (int row = FirstGameRow; row < FirstGameRow + 4; ++row)
    picks.push_back(PickTeam(g.TextMatrix(row, ann)) + " " + PickPoints(g.TextMatrix(row, ann)));
  EXPECT_EQ(picks, (std::vector<std::string>{"Lions 4", "Vikings 3", "Eagles 2", "Commanders 1"}));
  EXPECT_EQ(g.TextMatrix(TieBreakerRow, ann), "38");
  const QImage shot = vb::test::SaveScreenArea(Face(w).frameGeometry(), "screen_picks_from_html_mail");
  EXPECT_FALSE(shot.isNull());
}

}  // namespace
}  // namespace vd::test
