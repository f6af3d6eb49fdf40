// Paging the player columns by the scroll buttons and the auto-scroll on the test clock: group and single steps,
// the game columns hidden, the speeds, the end of a pass, Loop, and what stops or pauses a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "grid/auto_scroll.h"
#include "grid/scroll_buttons.h"
#include "platform/forms/user_input.h"
#include "tests/grid/grid_surroundings_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

using Names = std::vector<std::string>;

// Builds the expected header texts in column order. Each number n becomes "P" followed by n, and 0
// becomes the empty text of a free column, so {9, 10, 0} gives "P9", "P10", "".
Names Players(std::initializer_list<int> numbers) {
  Names names;
  for (int n : numbers) names.push_back(n == 0 ? "" : "P" + std::to_string(n));
  return names;
}

// The helpers act through the window's own controls. Tick advances the test clock by the timer's
// interval converted from milliseconds to seconds, so with an interval of 0 it advances nothing.
class ColumnPagingTest : public GridSurroundingsTest {
protected:
  // Clicks scroll button `button` as a user would. ASSERT_TRUE inside this helper ends only the
  // helper, not the calling test, if the click is not taken.
  void Press(int button) { ASSERT_TRUE(vb::UserClick(w.CmdScroll(button))); }
  // Hiding is done by clicking the row label at HeaderRow. Clicking label 2 shows the columns
  // again, as the seven-position test checks.
  void HideGameColumns() { ASSERT_TRUE(vb::UserClick(w.LblHiLite(HeaderRow))); }
  // One interval of the running timer on the test clock.
  void Tick() { host.Clock().Advance(w.Timer1.Interval() / 1000.0); }
  // A paused auto-scroll also reads as not running here, because a pause disables the timer but
  // keeps its interval.
  bool Running() const { return w.Timer1.Enabled(); }
};

// Ten players and two free columns, with five players in view. A group step moves the view by 4,
// so 1..5 becomes 5..9 and player 5 stays in view. The next step gives 9, 10, 1, 2, 3, because the
// turn wraps among the named players while the two free columns stay at the end of Order.
TEST_F(ColumnPagingTest, GroupStepsLeftTurnThePlayersAndPutTheFreeColumnsLast) {
  LayPlayers(10, 2);
  ASSERT_EQ(InView(), Players({1, 2, 3, 4, 5}));
  Press(LeftByGroup);
  EXPECT_EQ(InView(), Players({5, 6, 7, 8, 9}));
  Press(LeftByGroup);
  EXPECT_EQ(InView(), Players({9, 10, 1, 2, 3}));
  EXPECT_EQ(Order(), Players({9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
  EXPECT_EQ(w.GroupStepSize, 4);
}

// Four players and three free columns. One step left gives 2, 3, 4, 1, and two steps right from
// there give 4, 1, 2, 3. The three empty columns never move, and the last direction pressed is
// kept in AutoScrollDir.
TEST_F(ColumnPagingTest, StepsByOneTurnTheNamedColumnsOnly) {
  LayPlayers(4, 3);
  Press(LeftByOne);
  EXPECT_EQ(Order(), Players({2, 3, 4, 1, 0, 0, 0}));
  Press(RightByOne);
  Press(RightByOne);
  EXPECT_EQ(Order(), Players({4, 1, 2, 3, 0, 0, 0}));
  EXPECT_EQ(w.AutoScrollDir, RightByOne);
  EXPECT_EQ(w.CmdScroll(6).Picture(), "scroll_right_one");
}

// The tie-breaker click puts the cursor on a game column, so the test can check that hiding moves
// both the cursor and EditCol to FirstPlayerColumn. With the game columns hidden, eight players
// are in view and a group step is 7, so the view starting at 1 starts at 8 after one step.
TEST_F(ColumnPagingTest, WithTheGameColumnsHiddenAGroupIsSevenPositions) {
  LayPlayers(20);
  ClickCell(TieBreakerRow, HomeColumn);
  HideGameColumns();
  EXPECT_EQ(w.FlexGrid.ColWidth(VisitorColumn), 0);
  EXPECT_EQ(w.LblHiLite(1).Caption(), ">");
  EXPECT_FALSE(w.OptSelect(0).Visible());
  EXPECT_EQ(w.FlexGrid.Col(), FirstPlayerColumn);
  EXPECT_EQ(w.EditCol, FirstPlayerColumn);
  Press(LeftByGroup);
  EXPECT_EQ(w.GroupStepSize, 7);
  EXPECT_EQ(InView(), Players({8, 9, 10, 11, 12, 13, 14, 15}));
  ASSERT_TRUE(vb::UserClick(w.LblHiLite(2)));
  EXPECT_EQ(w.FlexGrid.ColWidth(VisitorColumn), StandardColumnWidth);
  EXPECT_EQ(w.LblHiLite(0).Caption(), "<");
  EXPECT_TRUE(w.OptSelect(1).Visible());
}

// With one player, both single steps leave the order as it was. The auto-scroll button starts no
// timer and leaves its interval at 0.
TEST_F(ColumnPagingTest, OnePlayerPagesNothingByOneNorByTheAutoScroll) {
  LayPlayers(1, 6);
  Press(LeftByOne);
  Press(RightByOne);
  EXPECT_EQ(Order(), Players({1, 0, 0, 0, 0, 0, 0}));
  Press(AutoScrollButton);
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.Timer1.Interval(), 0);
}

// Seven players and a FreeColumn, the game columns hidden, the FreeColumn first: a left group step leaves it in the
// last position, which is visible; the tidy stops there.
TEST_F(ColumnPagingTest, AGroupStepEndsWhenAFreeColumnStandsLastInView) {
  // Seven players and one free column, with the game columns hidden.
  LayPlayers(7, 1);
  HideGameColumns();
  // Rewrites the headers so the free column is at 3, ahead of P1..P7 in columns 4..10.
  for (int c = 3; c <= 10; ++c) w.FlexGrid.SetTextMatrix(HeaderRow, c, c == 3 ? "" : "P" + std::to_string(c - 3));
  ASSERT_TRUE(w.FlexGrid.ColIsVisible(10));
  Press(LeftByGroup);
  EXPECT_EQ(Order(), Players({7, 1, 2, 3, 4, 5, 6, 0}));
}

// The interval follows each press: slow, medium, fast, then 0 and stopped. The clock never
// advances, yet the players end turned one position left.
TEST_F(ColumnPagingTest, FourPressesOfTheAutoScrollButtonRunSlowMediumFastThenStop) {
  LayPlayers(12);
  struct Speed {
    bool Running;
    int Interval;
  };
  for (Speed expected : {Speed{true, SlowScroll}, Speed{true, MediumScroll}, Speed{true, FastScroll}, Speed{false, 0}}) {
    Press(AutoScrollButton);
    EXPECT_EQ(Running(), expected.Running);
    EXPECT_EQ(w.Timer1.Interval(), expected.Interval);
  }
  EXPECT_EQ(Order(), Players({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
}

// The first press already makes one step, so the loop starts at tick 2. The press and the eleven
// ticks make twelve steps of one, which is a full turn of twelve players, so Order is back to its
// start and the pass stops with ScrollPassCount at 12.
TEST_F(ColumnPagingTest, WithoutLoopAPassOfTwelvePlayersByOneStopsAfterTwelveTicks) {
  LayPlayers(12);
  Press(AutoScrollButton);
  for (int tick = 2; tick <= 12; ++tick) {
    ASSERT_TRUE(Running()) << "tick " << tick;
    Tick();
  }
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.ScrollPassCount, 12);
  EXPECT_EQ(Order(), Players({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Each menu click toggles the check and writes the Loop setting. With Loop on, 29 ticks run well
// past a twelve-step pass and the timer is still enabled.
TEST_F(ColumnPagingTest, WithLoopTheAutoScrollRunsOnUntilStopped) {
  LayPlayers(12);
  w.MnuScroll.RaiseClick();
  EXPECT_TRUE(w.MnuScroll.Checked());
  EXPECT_EQ(ReadSetting("Loop"), "True");
  Press(AutoScrollButton);
  for (int tick = 2; tick <= 30; ++tick) Tick();
  EXPECT_TRUE(Running());
  w.MnuScroll.RaiseClick();
  EXPECT_EQ(ReadSetting("Loop"), "False");
}

// A left step followed by a right step brings the view back to players 1..8. Each group step adds
// 7 to the count: 7 on the press, then 14 and 21 on the two ticks. The second tick passes the
// twenty players and the run ends.
TEST_F(ColumnPagingTest, AutoScrollByGroupsWithTheGameColumnsHiddenCountsSevenPerTick) {
  LayPlayers(20);
  HideGameColumns();
  Press(LeftByGroup);
  Press(RightByGroup);
  ASSERT_EQ(InView(), Players({1, 2, 3, 4, 5, 6, 7, 8}));
  Press(AutoScrollButton);
  EXPECT_EQ(w.ScrollPassCount, 7);
  Tick();
  Tick();
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.ScrollPassCount, 21);
}

// A direction button pressed during a run stops the timer and clears its interval without paging.
// The pressed direction becomes the auto-scroll direction, and the auto-scroll button's picture
// changes to show it.
TEST_F(ColumnPagingTest, ADirectionButtonStopsTheAutoScrollWithoutPaging) {
  LayPlayers(12);
  Press(AutoScrollButton);
  const Names before = Order();
  Press(RightByGroup);
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.Timer1.Interval(), 0);
  EXPECT_EQ(Order(), before);
  EXPECT_EQ(w.AutoScrollDir, RightByGroup);
  EXPECT_EQ(w.CmdScroll(AutoScrollButton).Picture(), "scroll_right_group");
}

// Moving the focus to the grid disables the timer but keeps its SlowScroll interval. That is the
// pause, and five seconds on the clock page nothing. Moving the pointer over the auto-scroll
// button clears the interval, and its tip then offers a new run to the left by one.
TEST_F(ColumnPagingTest, LosingTheFocusPausesTheAutoScrollAndThePointerForgetsThePause) {
  LayPlayers(12);
  Press(AutoScrollButton);
  ASSERT_TRUE(vb::UserFocus(w.FlexGrid));
  EXPECT_FALSE(Running());
  EXPECT_EQ(w.Timer1.Interval(), SlowScroll);
  const Names paused = Order();
  host.Clock().Advance(5);
  EXPECT_EQ(Order(), paused);
  w.CmdScroll(AutoScrollButton).MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.Timer1.Interval(), 0);
  EXPECT_EQ(w.CmdScroll(AutoScrollButton).ToolTipText(), " Automatic Scroll Left (One) ");
}

// Buttons 0..5 show their fixed tips when the pointer moves over them. After two presses the
// running auto-scroll shows the medium speed instead of a direction.
TEST_F(ColumnPagingTest, TheButtonsTellTheirWayAndTheRunningAutoScrollItsSpeed) {
  const char* tips[] = {" Move Players Left (Group) ", " Move Players Left (One) ", " Move Players Right (One) ",
                        " Move Players Right (Group) ", " Hide Game / Score Columns ", " Show Game / Score Columns "};
  for (int i = 0; i <= 5; ++i) {
    w.CmdScroll(i).MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.CmdScroll(i).ToolTipText(), tips[i]);
  }
  LayPlayers(12);
  Press(AutoScrollButton);
  Press(AutoScrollButton);
  w.CmdScroll(AutoScrollButton).MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.CmdScroll(AutoScrollButton).ToolTipText(), " Scroll Speed Medium ");
}

// The host is told to answer the popup with "Loop". A right mouse-down on the stopped auto-scroll
// button turns Loop on and stores the setting.
TEST_F(ColumnPagingTest, TheRightButtonOnTheStoppedAutoScrollButtonOffersLoop) {
  host.ExpectPopupMenu("Loop");
  ASSERT_TRUE(vb::UserMouseDown(w.CmdScroll(AutoScrollButton), vb::vbRightButton));
  EXPECT_TRUE(w.MnuScroll.Checked());
  EXPECT_EQ(ReadSetting("Loop"), "True");
}

}  // namespace
}  // namespace vd::test
