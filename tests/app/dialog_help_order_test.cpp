// F1 in a topmost dialog of the started program, pressed on its real window: the dialog stops staying on top where
// it stands, neither hidden nor shown again, and the help window comes over it with the keyboard. A dialog shown
// again by the change is mapped anew and activated by the window manager after the help window, which then comes
// up behind it; offscreen has no window manager to show that order, so the test watches the dialog's showing.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app/toolbar.h"
#include "app/window/help_topics.h"
#include "app/window/options_window.h"
#include "app/window/season_dialog.h"
#include "platform/qt/form_face.h"
#include "platform/qt/help_window.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"

namespace vd::test {
namespace {

class DialogHelpOrderTest : public SavedWeekTest {
protected:
  void SetUp() override {
    folders.Write(std::filesystem::path("program") / HelpFileName, "<html><title>Help</title><body></body></html>");
    host.ShowsHelpWindow = true;
    StartOnSavedWeek();
  }
};

TEST_F(DialogHelpOrderTest, F1InADialogBringsTheHelpWindowOverTheDialogAsItStands) {
  const struct {
    const char* Dialog;
    std::function<vb::Form&(FrmVandreth&)> Open;
  } cases[] = {
      {"Options",
       [](FrmVandreth& w) -> vb::Form& {
         w.MnuTool_Click(5);
         return w.options();
       }},
      {"Open Season",
       [](FrmVandreth& w) -> vb::Form& {
         vb::test::ClickWidget(w.CmdTool(OpenSeasonButton));
         return w.SeasonDialog();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dialog);
    vb::Form& dialog = c.Open(w);
    ASSERT_TRUE(BecomesActive(dialog));
    vb::qt::FormFace& face = Face(dialog);
    ASSERT_TRUE(face.windowFlags() & Qt::WindowStaysOnTopHint);
    QWindow* window = face.windowHandle();
    QSignalSpy shownOrHidden(window, &QWindow::visibleChanged);

    vb::test::PressKey(dialog, Qt::Key_F1);

    EXPECT_EQ(face.windowHandle(), window) << "the same window";
    EXPECT_EQ(shownOrHidden.count(), 0) << "neither hidden nor shown again";
    EXPECT_TRUE(face.isVisible());
    EXPECT_FALSE(face.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->flags() & Qt::WindowStaysOnTopHint) << "the window system is told";
    vb::qt::HelpWindow* help = host.ShownHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([help] { return QGuiApplication::focusWindow() == help->windowHandle(); }, 2000))
        << "the help window has the keyboard";
    help->close();
    vb::test::PressKey(dialog, Qt::Key_Escape);
    ASSERT_FALSE(dialog.Visible());
  }
}

}  // namespace
}  // namespace vd::test
