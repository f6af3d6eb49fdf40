// The test host: scripted answers that fail loudly when unexpected or unused, virtual time with keys delivered
// at a chosen pause, pop-up menus that run the chosen command, timers that tick by the virtual clock.
#include <gtest/gtest-spi.h>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/services.h"
#include "platform/forms/timer_control.h"
#include "platform/forms/constants.h"
#include "platform/vb_error.h"
#include "tests/support/forms_fixture.h"

namespace vb {
namespace {

using test::ScriptedHost;

// Runs a step with gtest's failures captured; returns the messages of the non-fatal failures it reported.
template <class Step>
std::vector<std::string> FailuresOf(Step step) {
  // Collects every part result reported while the reporter is in scope.
  testing::TestPartResultArray results;
  {
    // Intercepts only this thread's results, so the step's failures land in results instead of
    // failing the running test.
    testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    step();
  }
  // Only non-fatal failures are kept; fatal ones the step reports are dropped here.
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i)
    if (results.GetTestPartResult(i).nonfatally_failed()) messages.push_back(results.GetTestPartResult(i).message());
  return messages;
}

using Script = test::FormsTest;

TEST_F(Script, AnswersBoxesInOrderAndRecordsTheirFlags) {
  // The expected texts are parts of the prompts the code shows, and answers are used in the
  // scripted order: the message box first, then the input box.
  host.ExpectMsgBox("Do you want to continue?", vbNo, "Vandreth").ExpectInputBox("player's name", "Amy");
  EXPECT_EQ(MsgBox("Positioning the players will automatically save the changes.\nDo you want to continue?",
                   vbYesNo + vbInformation, "Vandreth"),
            vbNo);
  EXPECT_EQ(InputBox("Enter the player's name", "Vandreth (New Player)"), "Amy");
  // The host records the flags of each message box, here a single one with vbYesNo +
  // vbInformation.
  EXPECT_EQ(host.MsgBoxFlags(), (std::vector<int>{vbYesNo + vbInformation}));
}

TEST(ScriptedHostFailures, AnUnexpectedBoxFailsWithItsText) {
  // Uses its own ScriptedHost rather than the fixture's; the free MsgBox call below is answered by
  // h.
  ScriptedHost h;
  auto failures = FailuresOf([] { MsgBox("   Save Changes to Week 3 ?", vbYesNoCancel + vbExclamation, "Vandreth"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Unexpected message box: \"   Save Changes to Week 3 ?\" titled \"Vandreth\""),
            std::string::npos);
}

TEST(ScriptedHostFailures, AnAnswerLeftUnusedFailsAtVerify) {
  ScriptedHost h;
  h.ExpectMsgBox("Vandreth has encountered an error.", vbOK);
  auto failures = FailuresOf([&] { h.Verify(); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Unused scripted answer: a message box with \"Vandreth has encountered an error.\""),
            std::string::npos);
}

TEST(ScriptedHostFailures, AWrongTitleFails) {
  ScriptedHost h;
  h.ExpectMsgBox("error", vbOK, "Vandreth");
  // "error" appears in the prompt but the title differs, and the failure names the title that was
  // shown.
  auto failures = FailuresOf([] { MsgBox("Printer error (482)", vbOKOnly, "Microsoft Windows"); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("titled \"Microsoft Windows\""), std::string::npos);
}

// A long operation as the system writes one: steps with a pause between, Esc in the window cancels.
struct MainWindow : Form {
  MainWindow() : Form("FrmVandreth") {
    // KeyPreview lets the window's KeyDown see Esc whichever control has the focus; any other key
    // sets RunState back to 0.
    SetKeyPreview(true);
    KeyDown = [this](int& key, int) { RunState = key == vbKeyEscape ? 1 : 0; };
  }
  int LongOperation(int steps) {
    RunState = 0;
    int done = 0;
    // Each step is counted before its pause and RunState is checked after it, so Esc delivered
    // during pause n stops the loop with n steps done.
    for (int n = 1; n <= steps; ++n) {
      ++done;
      Pause(0.1);
      if (RunState == 1) break;
    }
    return done;
  }
  int RunState = 0;
};

TEST_F(Script, EscDeliveredAtTheNthPauseCancelsThere) {
  MainWindow w;
  w.Show();
  // Esc arrives during the third pause: three steps, three pauses and 3 x 0.1 = 0.3 s of virtual
  // time.
  host.Clock().KeyAtPause(3, w, vbKeyEscape);
  double before = Timer();
  EXPECT_EQ(w.LongOperation(10), 3);
  EXPECT_EQ(w.RunState, 1);
  EXPECT_EQ(host.Clock().Pauses(), 3);
  EXPECT_NEAR(Timer() - before, 0.3, 1e-9);
}

// The scripted clock's own day change; the real Pause is measured by Qt's timer (qt_host_test).
TEST_F(Script, TheScriptedClockRollsOverMidnightDuringAPause) {
  host.Clock().SetNow(DateTime{2024, 12, 31, 23, 59, 59, 950});
  // 950 ms + 100 ms crosses midnight by 50 ms; Timer counts from midnight, so it reads 0.05, and
  // Date drops the time of day.
  Pause(0.1);
  EXPECT_EQ(Now(), (DateTime{2025, 1, 1, 0, 0, 0, 50}));
  EXPECT_NEAR(Timer(), 0.05, 1e-9);
  EXPECT_EQ(Date(), (DateTime{2025, 1, 1, 0, 0, 0, 0}));
}

struct ScrollWindow : Form {
  ScrollWindow() : Form("FrmVandreth") {
    Timer1.Timer = [this] {
      if (++ticks == 3) Timer1.SetEnabled(false);
    };
    MnuScroll.SetVisible(false);
  }
  TimerControl Timer1{*this, "Timer1"};
  Menu MnuPopScroll{*this, "MnuPopScroll"};
  Menu MnuScroll{*this, "MnuScroll", &MnuPopScroll};
  Menu MnuLoop{*this, "MnuLoop", &MnuPopScroll};
  int ticks = 0;
};

TEST_F(Script, TimersTickByVirtualTimeUntilDisabled) {
  ScrollWindow w;
  // Ticks come at 250 and 500 ms within the 0.6 s pause; the third, at 750 ms, disables the timer,
  // so the longer pause adds only one.
  w.Timer1.SetInterval(250);
  w.Timer1.SetEnabled(true);
  Pause(0.6);
  EXPECT_EQ(w.ticks, 2);
  Pause(2.0);
  EXPECT_EQ(w.ticks, 3);
  EXPECT_FALSE(w.Timer1.Running());
}

TEST_F(Script, PopupMenuRunsTheChosenItemsClickBeforeReturning) {
  ScrollWindow w;
  w.Show();
  w.MnuLoop.SetCaption("&Loop");
  bool clicked = false;
  w.MnuLoop.Click = [&] {
    clicked = true;
    w.MnuLoop.SetChecked(!w.MnuLoop.Checked());
  };
  host.ExpectPopupMenu("Loop");
  // The scripted answer "Loop" picks the item captioned "&Loop", whose Click runs and checks it
  // before PopupMenu returns.
  w.PopupMenu(w.MnuPopScroll, 120.f, 300.f);
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(w.MnuLoop.Checked());
  // An empty answer dismisses the menu, so nothing runs and the check stays.
  host.ExpectPopupMenu("");
  w.PopupMenu(w.MnuPopScroll);
  EXPECT_TRUE(w.MnuLoop.Checked()) << "dismissed: nothing ran";
}

TEST_F(Script, TempFoldersPointTheEnvironmentIntoTheTest) {
  // The fixture's folders are exported to the environment, so code that reads these variables
  // finds the test's own directories.
  EXPECT_EQ(std::string(std::getenv("VANDRETH_PROGRAM_DIR")), folders.Program().string());
  EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), folders.Config().string());
  EXPECT_TRUE(std::filesystem::is_directory(folders.Fonts()));
}

}  // namespace
}  // namespace vb
