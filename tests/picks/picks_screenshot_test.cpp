// Pictures of the picks import's windows on a virtual X display (offscreen when Xvfb is missing), at the DPI CTest
// runs them at (96 and 144): the picks files window over the main window with its help list shown, the companion
// PicksBrowser open on the picks folder under a window manager, and a player's column read from a saved e-mail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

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
#include "tests/support/window_manager.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

int Dpi() { return qEnvironmentVariableIntValue("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96; }

// A picture's file name, which tells the DPI it was taken at.
std::string ShotName(const std::string& name) { return name + "_" + std::to_string(Dpi()) + "dpi"; }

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
  const QImage shot = vb::test::SaveScreenArea(area, ShotName("screen_picks_window_help_list"));
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(WidgetOf(f.List1)->isVisible());
}

// The browser's dialog inside its frame, in pixels, as its parts ask at the DPI; scaled for the DPI once more it
// was 998x686 at 144.
QSize BrowserSizeAtTheDpi() { return Dpi() == 144 ? QSize(665, 457) : QSize(624, 412); }

// The browser as a desktop shows it, with a window manager that keeps the topmost picks window above the others:
// the browser comes up in front of the window that started it, as large as its dialog asks at the DPI.
class PicksBrowserScreenshotTest : public PicksScreenshotTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(manager_.Manages()) << "openbox on the X display (scripts/install-deps --tests)";
    PicksScreenshotTest::SetUp();
  }
  // The browser's window once it shows; 0 when it does not within 10 s.
  std::uint32_t BrowserWindow() {
    const vb::ProcessId browser = w.OLE(PicksBrowserSlot).Process();
    for (int i = 0; i < 200 && !vb::test::WindowOfProcess(browser); ++i) QTest::qWait(50);
    QTest::qWait(500);  // drawn
    return vb::test::WindowOfProcess(browser);
  }

  vb::test::WindowManager manager_;
};

TEST_F(PicksBrowserScreenshotTest, ThePicksBrowserInFrontOfThePicksWindowAtItsSize) {
  fs::copy_file(fs::path(VANDRETH_CARRIED_DIR) / PicksBrowserFile, PicksBrowserProgram());
  FrmFile& f = OpenPicksWindow();
  ASSERT_TRUE(vb::UserClick(f.CmdFile(ExplorerButton)));
  ASSERT_TRUE(PicksBrowserRuns(w));
  const std::uint32_t browser = BrowserWindow();
  ASSERT_NE(browser, 0u) << "the browser shows its window";
  const QImage shot =
      vb::test::SaveScreenArea(QGuiApplication::primaryScreen()->geometry(), ShotName("screen_picks_browser"));
  EXPECT_FALSE(shot.isNull());
  const std::vector<std::uint32_t> stack = vb::test::StackingOrder();
  const auto picks = std::find(stack.begin(), stack.end(), std::uint32_t(Face(f).winId()));
  const auto shown = std::find(stack.begin(), stack.end(), browser);
  ASSERT_NE(picks, stack.end());
  EXPECT_GT(shown, picks) << "the browser in front of the picks window";
  const auto main = std::find(stack.begin(), stack.end(), std::uint32_t(Face(w).winId()));
  ASSERT_NE(main, stack.end());
  EXPECT_GT(picks, main) << "the picks window still above the main window";
  const QSize size = vb::test::WindowSize(browser), asked = BrowserSizeAtTheDpi();
  EXPECT_NEAR(size.width(), asked.width(), asked.width() / 20) << "measured at the DPI, not scaled for it again";
  EXPECT_NEAR(size.height(), asked.height(), asked.height() / 20);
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
    shot = vb::test::SaveScreenArea(area, ShotName("screen_picks_list_popup"));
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
  const QImage shot = vb::test::SaveScreenArea(Face(w).frameGeometry(), ShotName("screen_picks_from_html_mail"));
  EXPECT_FALSE(shot.isNull());
}

}  // namespace
}  // namespace vd::test
