// The About box on the wired main window: as designed, its texts set at each activation, the main window disabled
// while it is up and given back with the grid focused, the picks files window closed first, its place on small and
// large screens, pressed labels that look normal the next time; and the web page item, which opens only a web page
// address and shows nothing when no browser answers.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/window/about_box.h"
#include "app/settings/settings.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/registry/settings.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/grid/edit_protocol_fixture.h"
#include "tests/support/real_input.h"
#include "tests/support/stored_settings.h"

namespace vd {
namespace {

// SetUp shows a fully wired main window for each test, with temporary folders and a screen host
// whose expected calls TearDown checks.
class AboutBoxTest : public ::testing::Test {
protected:
  void SetUp() override { test::ShowWiredMainWindow(w); }
  void TearDown() override { host.Verify(); }

  // Opens the box the way the Help menu's item 2 does, and returns the box that the main window
  // then holds.
  FrmAbout& Open() {
    EXPECT_TRUE(vb::UserChoose(w.MnuAbout(2)));
    return *w.AboutBox;
  }
  // Counts the shown top-level widgets, so that a message or window raised by the web item would
  // show up as a higher count.
  int VisibleWindows() const {
    int n = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) n += top->isVisible();
    return n;
  }

  vb::test::TempFolders folders;
  test::ScreenHost host;
  FrmVandreth w;
};

TEST_F(AboutBoxTest, IsAFixedDialogOutsideTheTaskBarWithTheSplashPictureAndItsNotice) {
  FrmAbout& box = Open();
  EXPECT_EQ(box.Caption(), " About Vandreth");
  EXPECT_EQ(box.BorderStyle(), vb::vbFixedDialog);
  EXPECT_FALSE(box.ShowInTaskbar());
  EXPECT_EQ(box.Width(), 5595);
  EXPECT_EQ(box.Height(), 3525);
  EXPECT_EQ(box.Image1.Picture(), "splash");
  EXPECT_TRUE(box.Image1.Stretch());
  EXPECT_EQ(box.Image1.Width(), box.Width());
  EXPECT_EQ(box.Image1.Height(), box.Height());
  EXPECT_EQ(box.LblAbout(0).Caption(), " Vandreth Version 1.20 ");
  // No WebAddress has been written at this point, so the label carries the setting's default,
  // padded with one space on each side.
  EXPECT_EQ(box.LblAbout(1).Caption(), " Web: " + std::string(DefaultOf(Setting::WebAddress)) + " ");
  const vb::Label& notice = box.LblAbout(2);
  EXPECT_EQ(notice.Caption(), AboutNotice);
  EXPECT_EQ(std::count(notice.Caption().begin(), notice.Caption().end(), '\n'), 4) << "five lines";
  EXPECT_TRUE(notice.WordWrap());
  EXPECT_EQ(notice.Width(), 5370);
  EXPECT_EQ(notice.Height(), 1050);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(box.LblAbout(i).BackStyle(), 0) << i;
    EXPECT_EQ(box.LblAbout(i).MousePointer(), vb::vbCustom) << i;
  }
  EXPECT_EQ(box.LinAbout.Count(), 2);
  EXPECT_EQ(box.CmdAbout.Caption(), "&OK");
  EXPECT_FALSE(box.CmdAbout.Picture().empty());
  EXPECT_TRUE(box.CmdAbout.Default());
  EXPECT_TRUE(box.CmdAbout.Cancel());
  EXPECT_TRUE(box.Topmost());
  EXPECT_EQ(vb::Form::ActiveForm(), &box);
}

TEST_F(AboutBoxTest, TheTextsAreSetAgainAtEachActivation) {
  FrmAbout& box = Open();
  // The texts are blanked and the setting is changed, so the captions checked below can only come
  // from the activation setting them again.
  box.SetCaption("");
  box.LblAbout(0).SetCaption("");
  WriteSetting("WebAddress", "https://pool.example/office");
  // Another form takes activation, so that box.Show() activates the box a second time.
  vb::Form other("Other");
  other.Show();
  ASSERT_NE(vb::Form::ActiveForm(), &box);
  box.Show();
  EXPECT_EQ(box.Caption(), " About Vandreth");
  EXPECT_EQ(box.LblAbout(0).Caption(), " Vandreth Version 1.20 ");
  EXPECT_EQ(box.LblAbout(1).Caption(), " Web: https://pool.example/office ");
  other.Hide();
}

TEST_F(AboutBoxTest, TheMainWindowIsDisabledWhileItIsUpAndGetsTheGridFocusedWhenItGoes) {
  struct Way {
    const char* Name;
    std::function<bool(FrmAbout&)> Close;
  };
  // Every way the user can dismiss the box; each must unload it and hand the main window back,
  // enabled and active.
  const Way ways[] = {
      {"OK", [](FrmAbout& b) { return vb::UserClick(b.CmdAbout); }},
      {"Esc", [](FrmAbout& b) { return vb::UserKey(b, vb::vbKeyEscape); }},
      {"Enter", [](FrmAbout& b) { return vb::UserKey(b, vb::vbKeyReturn); }},
      {"the close box", [](FrmAbout& b) { return vb::UserClose(b); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Name);
    // Focus is moved off the grid first, so that the grid holding focus afterwards must come from
    // closing the box.
    w.NeutralOption().SetFocus();
    FrmAbout& box = Open();
    EXPECT_FALSE(w.Enabled());
    EXPECT_FALSE(vb::UserKey(w, vb::vbKeyF1)) << "the main window takes no keys meanwhile";
    ASSERT_TRUE(way.Close(box));
    EXPECT_FALSE(box.Loaded());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
    EXPECT_EQ(vb::Form::ActiveForm(), &w);
  }
}

// The same ways on the real widgets: the key or the click that unloads the box leaves the program running.
TEST_F(AboutBoxTest, ItsKeysAndItsButtonOnTheRealWidgetsCloseIt) {
  struct Way {
    const char* Name;
    std::function<void(FrmAbout&)> Close;
  };
  const Way ways[] = {
      {"Esc", [](FrmAbout& b) { vb::test::PressKey(b, Qt::Key_Escape); }},
      {"Space on OK", [](FrmAbout& b) { vb::test::PressKey(b.CmdAbout, Qt::Key_Space); }},
      {"a click on OK", [](FrmAbout& b) { vb::test::ClickWidget(b.CmdAbout); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Name);
    FrmAbout& box = Open();
    ASSERT_TRUE(box.Visible());
    // Unlike the test above, these go through the Qt widgets' own key and mouse events rather than
    // the simulated user input.
    way.Close(box);
    EXPECT_FALSE(box.Loaded());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(vb::Form::ActiveForm(), &w);
  }
}

TEST_F(AboutBoxTest, AShownPicksFilesWindowIsClosedFirst) {
  FrmFile& picks = w.picks().NewWindow();
  // The pauses are counted beforehand, so that only a pause made while closing a shown picks
  // window adds to the count.
  const int pauses = host.Clock().Pauses();
  Open();
  EXPECT_EQ(host.Clock().Pauses(), pauses) << "a picks window that is not shown needs no pause";
  ASSERT_TRUE(vb::UserClick(w.AboutBox->CmdAbout));

  // Now that it is shown, the picks window must be unloaded, with exactly one pause, before the
  // box appears.
  picks.Show();
  FrmAbout& box = Open();
  EXPECT_FALSE(picks.Loaded());
  EXPECT_EQ(host.Clock().Pauses(), pauses + 1);
  EXPECT_TRUE(box.Visible());
  ASSERT_TRUE(vb::UserClick(box.CmdAbout));
}

// Enter pressed on the shown box, where the keyboard is: its OK has the focus and is its default button.
TEST_F(AboutBoxTest, EnterOnTheShownBoxClosesIt) {
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter == Qt::Key_Return ? "Enter" : "Enter of the keypad");
    FrmAbout& box = Open();
    // The box must have a real widget for PressKey to deliver the key to.
    ASSERT_NE(vb::test::WidgetOf(box.CmdAbout), nullptr);
    vb::test::PressKey(box, enter);
    EXPECT_FALSE(box.Loaded());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  }
}

TEST_F(AboutBoxTest, ItsLowerEdgeLiesOnTheScreensMiddleLineUnlessTheScreenIsTooSmall) {
  // Twips per pixel, the same on both axes, turn the pixel screen sizes into the twips that the
  // box's place is measured in.
  const int t = static_cast<int>(host.TwipsPerPixelY());
  ASSERT_EQ(t, static_cast<int>(host.TwipsPerPixelX()));
  struct Case {
    int Width, Height;  // pixels
    int Left, Top;      // twips
  };
  // For 800 x 600, Left centres the 5595-wide box at (800t - 5595)/2, and Top puts the lower edge
  // of the 3525-high box on the middle line at 300t. At 15 twips per pixel, a 360-pixel width
  // (5400) is narrower than the box, so Left is clamped to 0. A 400-pixel height gives 200t -
  // 3525, which is below zero, so Top is clamped to 0.
  const Case cases[] = {
      {800, 600, (800 * t - 5595) / 2, 300 * t - 3525},
      {1024, 600, (1024 * t - 5595) / 2, 300 * t - 3525},
      {1280, 1024, (1280 * t - 5595) / 2, 512 * t - 3525},
      {360, 600, 0, 300 * t - 3525},
      {800, 400, (800 * t - 5595) / 2, 0},
      {320, 200, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    host.WidthPixels = c.Width;
    host.HeightPixels = c.Height;
    FrmAbout& box = Open();
    EXPECT_EQ(box.Left(), c.Left);
    EXPECT_EQ(box.Top(), c.Top);
    // Only when Top was not clamped does the lower edge lie exactly on the middle line.
    if (c.Top > 0) {
      EXPECT_EQ(box.Top() + box.Height(), vb::Screen.Height() / 2) << "in the upper half";
    }
    ASSERT_TRUE(vb::UserClick(box.CmdAbout));
  }
}

TEST_F(AboutBoxTest, APressedLabelLooksNormalTheNextTimeAndOpensNothing) {
  FrmAbout& first = Open();
  ASSERT_TRUE(vb::UserClick(first.LblAbout(1)));
  // Clicking the web label gives it an opaque, bordered look with the plain pointer, yet opens no
  // address.
  EXPECT_EQ(first.LblAbout(1).BackStyle(), 1);
  EXPECT_EQ(first.LblAbout(1).BorderStyle(), 1);
  EXPECT_EQ(first.LblAbout(1).MousePointer(), vb::vbDefault);
  EXPECT_EQ(first.LblAbout(0).MousePointer(), vb::vbCustom) << "only the pressed label changes";
  EXPECT_TRUE(host.OpenedUrls().empty());
  ASSERT_TRUE(vb::UserClick(first.CmdAbout));

  // A fresh open brings back the transparent, borderless look with the custom pointer.
  FrmAbout& next = Open();
  EXPECT_EQ(next.LblAbout(1).BackStyle(), 0);
  EXPECT_EQ(next.LblAbout(1).BorderStyle(), 0);
  EXPECT_EQ(next.LblAbout(1).MousePointer(), vb::vbCustom);
  ASSERT_TRUE(vb::UserClick(next.CmdAbout));
}

TEST_F(AboutBoxTest, TheWebItemOpensOnlyAWebPageAddress) {
  struct Case {
    std::optional<std::string> Setting;  // none: the default
    bool Opened;
  };
  // Only http and https addresses open; a file URL, a bare path, javascript, ftp, a host without a
  // scheme and an empty setting are all refused.
  const Case cases[] = {
      {std::nullopt, true},
      {"https://pool.example/office", true},
      {"http://pool.example", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"ftp://pool.example/", false},
      {"www.example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Setting.value_or("(the default)"));
    // The default case comes first, before any setting is written, so it really reads the default;
    // every later case overwrites the previous one.
    if (c.Setting) WriteSetting("WebAddress", *c.Setting);
    const std::size_t before = host.OpenedUrls().size();
    // The hourglass is set beforehand, so the item must leave the default pointer whether it
    // opened the address or refused it.
    vb::Screen.SetMousePointer(vb::vbHourglass);
    ASSERT_TRUE(vb::UserChoose(w.MnuAbout(4)));
    ASSERT_EQ(host.OpenedUrls().size(), before + (c.Opened ? 1 : 0));
    if (c.Opened) {
      EXPECT_EQ(host.OpenedUrls().back(), c.Setting.value_or(std::string(DefaultOf(Setting::WebAddress))));
    }
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
    EXPECT_TRUE(w.Enabled());
  }
}

TEST_F(AboutBoxTest, WithNoBrowserTheWebItemShowsNothing) {
  host.CallsBrowser = true;
  // As xdg-open answers when no browser is registered, and as a machine without xdg-open at all.
  const std::string noBrowser = folders.Write("no-browser.sh", "#!/bin/sh\nexit 3\n").string();
  // Owner-all permissions make the script executable; the second opener path is never created, so
  // no program exists there at all.
  std::filesystem::permissions(noBrowser, std::filesystem::perms::owner_all);
  for (const std::string& opener : {noBrowser, (folders.Root() / "no-opener").string()}) {
    SCOPED_TRACE(opener);
    // Each pass points VANDRETH_OPENER at one opener, and the overwrite flag 1 replaces the
    // previous pass's value.
    setenv("VANDRETH_OPENER", opener.c_str(), 1);
    const int shown = VisibleWindows();
    ASSERT_TRUE(vb::UserChoose(w.MnuAbout(4)));
    // Pending events are processed so that any window raised by the failure would already be shown
    // when the widgets are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(VisibleWindows(), shown);
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(vb::Form::ActiveForm(), &w);
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  }
  // Unset so that the next tests do not run the failing opener.
  unsetenv("VANDRETH_OPENER");
  EXPECT_EQ(host.OpenedUrls().size(), 2u) << "the call was made both times";
}

TEST_F(AboutBoxTest, OtherHelpItemsDoNothing) {
  // Items 1, 3 and 5 are passed straight to the click handler; none of them may open the box, a
  // web page or help.
  for (int index : {1, 3, 5}) w.MnuAbout_Click(index);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.AboutBox, nullptr);
  EXPECT_TRUE(host.OpenedUrls().empty());
  EXPECT_TRUE(host.HelpCalls().empty());
}

}  // namespace
}  // namespace vd
