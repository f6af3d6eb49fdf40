// Where the windows lie as the window system shows them: each frame's outer corner at the window's Left and Top,
// the windows placed from where the main window now is, and the dialogs over the disabled main window kept with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/window/about_box.h"
#include "app/window/options_window.h"
#include "app/window/season_dialog.h"
#include "platform/qt/form_face.h"
#include "platform/qt/twips.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/real_menus.h"

namespace vd::test {
namespace {

using vb::qt::TwipsToPixelsX;
using vb::qt::TwipsToPixelsY;

// Converts the form's own Left and Top with TwipsToPixelsX and TwipsToPixelsY, one axis each, so
// the tests can compare the form's stored position with the frame corner that the widget reports.
QPoint CornerOf(const vb::Form& f) { return {TwipsToPixelsX(f.Left()), TwipsToPixelsY(f.Top())}; }

// Starts every test on the saved week. The Open helpers choose menu items by their captions, and
// the three accessors return the form that each item shows.
class WindowPlacementTest : public SavedWeekTest {
public:
  // An ASSERT inside a void helper returns only from the helper. The calling test goes on, so a
  // failed menu choice shows up again at the test's later checks.
  void OpenOptions() { ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Tools", "&Options..."})); }
  void OpenSeasonDialog() { ASSERT_TRUE(vb::test::ChooseMenu(w, {"&File", "&Open Season..."})); }
  void OpenAboutBox() { ASSERT_TRUE(vb::test::ChooseMenu(w, {"&Help", "&About Vandreth"})); }
  vb::Form& Options() { return w.options(); }
  vb::Form& SeasonDialog() { return w.SeasonDialog(); }
  // Dereferences w.AboutBox, so call it only after OpenAboutBox has run.
  vb::Form& AboutBox() { return *w.AboutBox; }

protected:
  void SetUp() override { StartOnSavedWeek(); }

  // The window system moves the main window's frame, as the organiser's drag of its title bar does.
  void DragMainWindowTo(QPoint corner) {
    // Moves the outer frame rather than the client area. Events are then run so that the move
    // reaches the widget before its frame is read back.
    Face(w).windowHandle()->setFramePosition(corner);
    vb::test::RunEvents();
    // Confirms the window system honoured the move, so later expectations measure the application
    // and not a refused move.
    ASSERT_EQ(Face(w).frameGeometry().topLeft(), corner);
  }

  // The window opened by `open`, shown, with its frame where it lies.
  QWidget& Opened(void (WindowPlacementTest::*open)(), vb::Form& (WindowPlacementTest::*form)()) {
    (this->*open)();
    // The form is fetched only after the menu command has run, because the AboutBox accessor needs
    // the box to exist by then.
    vb::Form& f = (this->*form)();
    EXPECT_TRUE(f.Visible()) << f.Name();
    return Face(f);
  }
};

// Pairs a label with member pointers so that one loop can open, find and close each window in
// turn.
struct Opening {
  const char* name;
  void (WindowPlacementTest::*open)();
  vb::Form& (WindowPlacementTest::*form)();
};
const Opening OverTheMainWindow[] = {
    {"Options", &WindowPlacementTest::OpenOptions, &WindowPlacementTest::Options},
    {"season dialog", &WindowPlacementTest::OpenSeasonDialog, &WindowPlacementTest::SeasonDialog},
    {"About box", &WindowPlacementTest::OpenAboutBox, &WindowPlacementTest::AboutBox},
};

TEST_F(WindowPlacementTest, EachFrameStartsAtItsWindowsLeftAndTop) {
  // If the frame matched the client geometry, the frame corner and the client corner would
  // coincide, and the checks below could not tell them apart.
  ASSERT_NE(Face(w).frameGeometry(), Face(w).geometry()) << "the window system draws a frame round the window";
  EXPECT_EQ(Face(w).frameGeometry().topLeft(), CornerOf(w)) << "the main window";
  for (const Opening& o : OverTheMainWindow) {
    SCOPED_TRACE(o.name);
    QWidget& face = Opened(o.open, o.form);
    EXPECT_EQ(face.frameGeometry().topLeft(), CornerOf((this->*o.form)()));
    EXPECT_GE(face.frameGeometry().top(), 0) << "its title bar lies on the screen";
    (this->*o.form)().Hide();
    // Opening any of these windows leaves the main window disabled, so it is enabled again before
    // the next menu is chosen.
    w.SetEnabled(true);
  }
}

TEST_F(WindowPlacementTest, TheMainWindowFollowsTheWindowSystemsMoves) {
  DragMainWindowTo({200, 150});
  EXPECT_EQ(CornerOf(w), QPoint(200, 150));
  EXPECT_EQ(Face(w).frameGeometry().topLeft(), QPoint(200, 150)) << "stays where the window system put it";
}

TEST_F(WindowPlacementTest, WindowsOpenFromWhereTheMainWindowNowIs) {
  DragMainWindowTo({200, 150});
  QWidget& options = Opened(&WindowPlacementTest::OpenOptions, &WindowPlacementTest::Options);
  // Options opens at the main window's new corner, shifted right by half its own width in pixels.
  // The x is 200 plus TwipsToPixelsX(Width/2), and the top stays at 150.
  EXPECT_EQ(options.frameGeometry().topLeft(), QPoint(200 + TwipsToPixelsX(Options().Width() / 2), 150));
  Options().Hide();
  w.SetEnabled(true);
  QWidget& dialog = Opened(&WindowPlacementTest::OpenSeasonDialog, &WindowPlacementTest::SeasonDialog);
  // The season dialog takes the main window's corner exactly.
  EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(200, 150));
}

TEST_F(WindowPlacementTest, WindowsShownOverTheDisabledMainWindowAreTransientForIt) {
  for (const Opening& o : OverTheMainWindow) {
    SCOPED_TRACE(o.name);
    QWidget& face = Opened(o.open, o.form);
    EXPECT_FALSE(w.Enabled());
    // Asserted before the dereference below, since a widget need not have a native window yet.
    ASSERT_NE(face.windowHandle(), nullptr);
    EXPECT_EQ(face.windowHandle()->transientParent(), Face(w).windowHandle());
    (this->*o.form)().Hide();
    w.SetEnabled(true);
  }
}

// A click on the disabled main window, or its restoring, is the organiser looking for the open dialog.
TEST_F(WindowPlacementTest, ActivatingTheDisabledMainWindowBringsTheOpenDialogBack) {
  for (const bool minimised : {false, true}) {
    SCOPED_TRACE(minimised ? "the dialog minimised" : "the dialog behind");
    OpenSeasonDialog();
    QWidget& dialog = Face(SeasonDialog());
    // The first pass leaves the dialog shown behind the main window. The second pass also
    // minimises it.
    if (minimised) dialog.showMinimized();
    Face(w).activateWindow();
    vb::test::RunEvents();
    // Activation can arrive from the window system after a delay, so the test waits briefly and
    // then runs events again before checking.
    QTest::qWait(20);
    vb::test::RunEvents();
    EXPECT_FALSE(dialog.isMinimized());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    SeasonDialog().Hide();
    w.SetEnabled(true);
  }
}

TEST_F(WindowPlacementTest, TheMainWindowOffersNoMaximiseButton) {
  const Qt::WindowFlags flags = Face(w).windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  // Equal minimum and maximum sizes fix the window's size.
  EXPECT_EQ(Face(w).minimumSize(), Face(w).maximumSize()) << "a fixed size the window system does not stretch";
}

}  // namespace
}  // namespace vd::test
