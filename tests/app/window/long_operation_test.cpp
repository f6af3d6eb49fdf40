/*
 * Tests LongOperation, a guard object that runs for its own lifetime. Constructing it shows the
 * progress strip, disables the main window and any extra forms, sets the hourglass and the busy
 * flag, and pauses once. Each Step widens the bar, prints its text, pauses and reports whether Esc
 * cancelled the work. Leaving scope restores everything, even when an exception is thrown. The
 * scripted clock counts the pauses and can deliver a key at a chosen pause, which lets the tests
 * cancel at exact points.
 */
#include "app/window/long_operation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/window/main_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/support/forms_fixture.h"

namespace vd {
namespace {

class LongOperationTest : public vb::test::FormsTest {
protected:
  void SetUp() override {
    w.Show();
    picks.Show();
  }
  // A plan with the fixture's caption at x = 1830 twips and the given number of steps.
  LongOperation::Setup Plan(int steps) {
    LongOperation::Setup s;
    s.Text = "Processing";
    s.TextX = 1830;
    s.Steps = steps;
    return s;
  }
  // Runs steps 1..n, stopping when a step reports a cancel; returns the last step that ran.
  int RunSteps(LongOperation& op, int n) {
    // A cancel already seen in the constructor's pause means no step runs, and 0 is returned.
    if (op.Cancelled()) return 0;
    for (int i = 1; i <= n; ++i)
      if (!op.Step(i, "Processing Week " + std::to_string(i))) return i;
    return n;
  }
  void ExpectRestored() {
    EXPECT_FALSE(w.PicBar.Visible());
    EXPECT_FALSE(w.ProgBar.Visible());
    EXPECT_FALSE(w.LblFrm(1).Visible());
    EXPECT_FALSE(BusyFlag(w));
    EXPECT_TRUE(w.Enabled());
    EXPECT_TRUE(picks.Enabled());
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
    EXPECT_EQ(w.RunState, Idle);
    EXPECT_FALSE(w.CancelKeyHook);
  }
  FrmVandreth w;
  // A second form that the plans can also disable.
  vb::Form picks{"FrmPicks"};
};

TEST_F(LongOperationTest, ShowsTheStripWhileItRunsAndRestoresEverythingAfter) {
  {
    auto setup = Plan(4);
    setup.AlsoDisable = {&picks};
    LongOperation op(w, setup);
    EXPECT_TRUE(w.PicBar.Visible());
    EXPECT_TRUE(w.ProgBar.Visible());
    EXPECT_TRUE(w.LblFrm(1).Visible());
    EXPECT_EQ(w.LblFrm(1).Caption(), "Press Esc to Cancel");
    EXPECT_TRUE(BusyFlag(w));
    EXPECT_FALSE(w.Enabled());
    EXPECT_FALSE(picks.Enabled());
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbHourglass);
    // The bar is 4750 twips wide, and 4750 / 4 = 1187.5 rounds to 1188. After four steps the width
    // is 4 * 1188 = 4752.
    EXPECT_EQ(op.StepWidth(), 1188) << "4750 twips in 4 steps, rounded";
    EXPECT_EQ(RunSteps(op, 4), 4);
    EXPECT_EQ(w.ProgBar.Width(), 4 * 1188);
    EXPECT_DOUBLE_EQ(op.Fraction(), 1.0);
    // Only the last step's text remains on the strip.
    EXPECT_EQ(w.PicBar.PrintedLines(), std::vector<std::string>{"Processing Week 4"});
  }
  ExpectRestored();
  // 1 pause at the start, 4 for the steps and 1 at the end gives 6.
  EXPECT_EQ(host.Clock().Pauses(), 6) << "one at the start, one per step, one at the end";
}

TEST_F(LongOperationTest, TheBarIsDrawnInNotXorOverTheText) {
  LongOperation op(w, Plan(2));
  op.Step(1);
  const auto& drawing = w.PicBar.Drawing();
  ASSERT_FALSE(drawing.empty());
  const vb::DrawOp& bar = drawing.back();
  EXPECT_EQ(bar.kind, vb::DrawOp::Kind::FilledBox);
  EXPECT_EQ(bar.drawMode, vb::vbNotXorPen);
  EXPECT_EQ(bar.color, 0xB0B092);
  EXPECT_FLOAT_EQ(bar.x1, -10);
  // At step 1 of 2, the box ends at 4750 / 2 = 2375 twips and the fraction is 0.5.
  EXPECT_FLOAT_EQ(bar.x2, 2375);
  EXPECT_FLOAT_EQ(bar.y2, 315);
  EXPECT_DOUBLE_EQ(op.Fraction(), 0.5);
}

TEST_F(LongOperationTest, WithoutStepsNoBarIsDrawn) {
  {
    LongOperation op(w, Plan(0));
    // With zero steps the step width is 0, Step draws no bar and the fraction stays 0.0, so
    // nothing is divided by zero.
    EXPECT_EQ(op.StepWidth(), 0);
    op.Step(1);
    for (const auto& d : w.PicBar.Drawing()) EXPECT_NE(d.drawMode, vb::vbNotXorPen);
    EXPECT_DOUBLE_EQ(op.Fraction(), 0.0);
  }
  ExpectRestored();
}

TEST_F(LongOperationTest, EscAtAStepEndsTheWorkAfterThatStep) {
  // The clock's count of pauses carries over from earlier iterations, so each key is placed
  // relative to the count reached so far.
  for (int k : {1, 3, 5}) {
    SCOPED_TRACE(k);
    // The start pauses once, then each step once: step k's pause is the (k + 1)th of this run.
    host.Clock().KeyAtPause(host.Clock().Pauses() + k + 1, w, vb::vbKeyEscape);
    int last = 0;
    {
      LongOperation op(w, Plan(8));
      last = RunSteps(op, 8);
      EXPECT_TRUE(op.Cancelled());
    }
    EXPECT_EQ(last, k);
    ExpectRestored();
  }
}

TEST_F(LongOperationTest, EscDuringTheFirstPauseCancelsBeforeAnyStep) {
  // Pause 1 is the constructor's own pause, so the cancel comes before any step.
  host.Clock().KeyAtPause(1, w, vb::vbKeyEscape);
  LongOperation op(w, Plan(3));
  EXPECT_TRUE(op.Cancelled());
  EXPECT_EQ(RunSteps(op, 3), 0);
}

TEST_F(LongOperationTest, AnEarlierEscDoesNotCancelTheNextOperation) {
  // A leftover CancelRequested state from an earlier operation is cleared when the next one
  // starts.
  w.RunState = CancelRequested;
  LongOperation op(w, Plan(2));
  EXPECT_FALSE(op.Cancelled());
  EXPECT_EQ(RunSteps(op, 2), 2);
}

TEST_F(LongOperationTest, AnErrorInsideRestoresTheSameWay) {
  auto setup = Plan(5);
  setup.AlsoDisable = {&picks};
  // The exception leaves the scope early, and the destructor still restores the windows and the
  // pointer.
  EXPECT_THROW(
      {
        LongOperation op(w, setup);
        op.Step(1);
        throw std::runtime_error("disk full");
      },
      std::runtime_error);
  ExpectRestored();
}

TEST_F(LongOperationTest, TheTotalsListKeepsTheMainWindowEnabled) {
  auto setup = Plan(2);
  // The main window stays enabled, yet the busy flag is still set.
  setup.DisableMain = false;
  LongOperation op(w, setup);
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(BusyFlag(w));
}

TEST_F(LongOperationTest, OtherKeysDoNotReachADisabledWindow) {
  int keys = 0;
  w.KeyDown = [&](int&, int) { ++keys; };
  // Pause 2 is step 1's pause. F1 is not Esc, so the step goes on, and the disabled window's
  // KeyDown handler never runs.
  host.Clock().KeyAtPause(2, w, vb::vbKeyF1);
  LongOperation op(w, Plan(2));
  EXPECT_TRUE(op.Step(1));
  EXPECT_EQ(keys, 0);
}

}  // namespace
}  // namespace vd
