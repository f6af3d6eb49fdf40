// Every player's saved weeks and one player's weeks in the list, the progress strip of a large season and Esc.
#include <gtest/gtest.h>

#include "app/window/document_slots.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/totals/totals_fixture.h"
#include "totals/totals_rows.h"

namespace vd::test {
namespace {

class WeekByWeekTest : public TotalsTest {
protected:
  // Weeks 1 and 3 of three saved: Ann and Bob in week 1, all three in week 3.
  void ThreeWeeks() {
    MakeWeeks(3);
    for (const char* p : {"Ann", "Bob", "Cid"}) AddPlayer(p);
    // Week 1 ranks Bob's 45 points above Ann's 30, so its block lists 1 - Bob then 2 - Ann; the
    // header's 2 counts the players fielded.
    SaveWeek(1, {"Ann", "Bob"});
    SetResult("Ann", 1, 30, 7, 4);
    SetResult("Bob", 1, 45, 9, 1);
    SaveWeek(3, {"Ann", "Bob", "Cid"});
    SetResult("Ann", 3, 60, 12, 2);
    // Bob and Cid have the same three week-3 results, so CompetitionRank gives both of them 2nd.
    // The year-to-date points set below, 85 against 40, list Bob first.
    SetResult("Bob", 3, 40, 10, 5);
    SetResult("Cid", 3, 40, 10, 5);
    // Ann's 90 against Bob's 85 makes Bob 2nd in the year to date, the place his stats block
    // shows.
    SetYtd("Ann", 90, 19, 2);
    SetYtd("Bob", 85, 19, 2);
    SetYtd("Cid", 40, 10, 1);
    SetResult("Cid", 2, 99, 17, 0);  // week 2 is not saved: nobody's week 2 shows
  }

  // A season of 17 saved weeks whose players all played eight or more: large enough for the strip.
  void LargeSeason(int players) {
    MakeWeeks(17);
    std::vector<std::string> names;
    for (int i = 0; i < players; ++i) {
      // Twenty players are named P10 up to P29; with two digits each, name order matches the order
      // they are made in.
      names.push_back("P" + std::to_string(10 + i));
      AddPlayer(names.back());
    }
    for (int week = 1; week <= 17; ++week) {
      SaveWeek(week, names);
      // Every player scores 10 points and 3 teams in every week, so each week is one twenty-way
      // tie and its block holds every player.
      Season().Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(WeekPointsColumn(week)) + " = 10, " +
                       vb::dao::QuoteName(WeekTeamsColumn(week)) + " = 3");
    }
    // Every player has 17 weeks; a later test lowers one player to 7 weeks.
    Season().Execute("UPDATE WeekTotals SET Wks = 17");
  }
};

TEST_F(WeekByWeekTest, EverySavedWeekIsRankedOverItsOwnPlayers) {
  ThreeWeeks();
  // Any pause the fill takes, such as one for the strip, would raise this count.
  const int pausesBefore = host.Clock().Pauses();
  EXPECT_EQ(Fill("Week By Week"), TotalsListKindValue::WeekByWeekTotals);
  const std::vector<ListRow> expected = {
      {"", Unset, Unset},
      {Unset, "|    WEEK 1   | 2 |", Unset},
      {"", Unset, Unset},
      {"1 - Bob" + B(35), "Points:  45" + B(16), "Teams:  9" + B(16)},
      {"2 - Ann" + B(35), "Points:  30" + B(16), "Teams:  7" + B(16)},
      {"", Unset, Unset},
      {Unset, "|    WEEK 3   | 3 |", Unset},
      {"", Unset, Unset},
      {"1 - Ann" + B(35), "Points:  60" + B(16), "Teams:  12" + B(16)},
      {"2 - Bob" + B(35), "Points:  40" + B(16), "Teams:  10" + B(16)},
      {"2 - Cid" + B(35), "Points:  40" + B(16), "Teams:  10" + B(16)},
      {"", Unset, Unset},
      {"", "  MAKE REPORT  ", Unset},
      {"", Unset, Unset},
  };
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(w.LblPlayer(0).Caption(), "Current Players: 0") << "the week-by-week views leave the count alone";
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  EXPECT_EQ(host.Clock().Pauses(), pausesBefore) << "a small season shows no strip";
}

TEST_F(WeekByWeekTest, WithItsReportOpenTheListEndsInItsLastBlankRow) {
  ThreeWeeks();
  // With the week-by-week report open in its slot, the list drops the MAKE REPORT row (M) and ends
  // in its last blank row; B, H and P are blank, header and player rows.
  OpenReport(WeekByWeekReportSlot);
  Fill("Week By Week");
  EXPECT_EQ(Pattern(), "BHBPPBHBPPPB");
}

TEST_F(WeekByWeekTest, WithoutSavedWeeksTheListSaysSo) {
  MakeWeeks(2);
  AddPlayer("Ann");
  Fill("Week By Week");
  const std::vector<ListRow> expected = {{"", Unset, Unset}, {"NO WEEKS SAVED", "", ""}, {"", Unset, Unset}};
  EXPECT_EQ(Rows(), expected);
}

TEST_F(WeekByWeekTest, ASavedWeekWithoutRankedRowsIsItsHeaderAlone) {
  MakeWeeks(1);
  // Ghost was never added as a player, so week 1 has no row to rank, and its header is followed
  // straight by the MAKE REPORT row.
  SaveWeek(1, {"Ghost"});
  Fill("Week By Week");
  EXPECT_EQ(Pattern(), "BHMB");
}

TEST_F(WeekByWeekTest, AWeeksFieldsNameItsPlayersIgnoringCase) {
  MakeWeeks(1);
  for (const char* p : {"Ann", "Bob", "Cid", "Dee"}) AddPlayer(p);
  // The fielded names differ in case from the players' own names; Bob is not fielded but still
  // counts in the ranking.
  SaveWeek(1, {"ANN", "cid", "Dee"});
  SetResult("Ann", 1, 30, 7, 4);
  SetResult("Bob", 1, 45, 9, 1);
  // The ranking is Cid 50, Bob 45, then Ann and Dee tied on 30, 7, 4, so the listed places are 1,
  // 3 and 3, and Bob's 2nd is not shown.
  SetResult("Cid", 1, 50, 8, 3);
  SetResult("Dee", 1, 30, 7, 4);
  Fill("Week By Week");
  EXPECT_EQ(Pattern(), "BHBPPPBMB");
  EXPECT_EQ(Column(1)[1], "|    WEEK 1   | 3 |");
  const std::vector<std::string> first = Column(0);
  // Rows 3 to 5 are the three player rows after the leading blank, the header and the blank.
  const std::vector<std::string> names(first.begin() + 3, first.begin() + 6);
  EXPECT_EQ(names, (std::vector<std::string>{"1 - Cid" + B(35), "3 - Ann" + B(35), "3 - Dee" + B(35)}))
      << "the one not fielded keeps his place in the ranking";
}

TEST_F(WeekByWeekTest, OnePlayersWeeksShowHisPlaceInEachSavedWeekAndHisStats) {
  ThreeWeeks();
  SetPlayerItems({"Ann", "Bob", "Cid"});
  // The name after the colon matches ignoring case, so bob finds Bob; as the second of three
  // player items, Bob is item 3.
  EXPECT_EQ(Fill("Week By Week: bob"), TotalsListKindValue::PlayerWeekTotals);
  EXPECT_EQ(w.PlayerItemIndex, 3);
  // His StatsBlock over the weeks listed follows; the caption names him, so its name row leaves the name unset.
  const std::vector<ListRow> expected = {
      {"", Unset, Unset},
      {Unset, "|    WEEK 1   | 2 |", Unset},
      {"", Unset, Unset},
      {"1 - Bob" + B(35), "Points:  45" + B(16), "Teams:  9" + B(16)},
      {"", Unset, Unset},
      {Unset, "|    WEEK 3   | 3 |", Unset},
      {"", Unset, Unset},
      {"2 - Bob" + B(35), "Points:  40" + B(16), "Teams:  10" + B(16)},
      {"", Unset, Unset},
      {Unset, "|        STATS        |", "Wins: 1" + B(20)},
      {"", Unset, Unset},
      {"Best Finish: 1st  [1]" + B(21), "Lowest: 2nd  [3]" + B(16), "Weeks: 2" + B(16)},
      {"Best Week    --->              ", "Points: 45  [1]" + B(19), "Teams: 10  [3]" + B(17)},
      {"Worst Week  --->              ", "Points: 40  [3]" + B(18), "Teams: 9  [1]" + B(17)},
      {"Averages       --->              ", "Points: 42.5" + B(18), "Teams: 9.5" + B(17)},
      {"Year to Date - 2nd" + B(18), "Points: 85" + B(18), "Teams: 19" + B(17)},
      {"", Unset, Unset},
      {"", "  MAKE REPORT  ", Unset},
      {"", Unset, Unset},
  };
  // Bob's two listed weeks give his stats: best finish 1st in week 1, lowest 2nd in week 3,
  // averages (45 + 40) / 2 = 42.5 points and (9 + 10) / 2 = 9.5 teams.
  EXPECT_EQ(Rows(), expected);
}

TEST_F(WeekByWeekTest, OnePlayersWeeksLeaveOutTheWeeksHeDidNotPlay) {
  ThreeWeeks();
  SetPlayerItems({"Ann", "Bob", "Cid"});
  OpenReport(PlayerWeeksReportSlot);
  // Cid played only week 3, since week 2 was never saved, and the open report drops the trailer:
  // the list is one week block followed by his stats.
  Fill("Week By Week: Cid");
  // His week, then his StatsBlock, whose name row leaves the name unset.
  EXPECT_EQ(Pattern(), "BHBPB?BPPPPPB");
  EXPECT_EQ(Column(1)[1], "|    WEEK 3   | 3 |");
  EXPECT_EQ(Column(0)[3], "2 - Cid" + B(35));
}

TEST_F(WeekByWeekTest, APlayerWithoutSavedWeeksGetsHisNameRowOnly) {
  ThreeWeeks();
  AddPlayer("Dee");
  SetPlayerItems({"Ann", "Bob", "Cid", "Dee"});
  // Dee has no saved weeks, so the list is only his name row in capitals with Weeks: 0.
  Fill("Week By Week: Dee");
  const std::vector<ListRow> expected = {
      {"", Unset, Unset}, {"DEE" + B(40), "|        STATS        |", "Weeks: 0" + B(17)}, {"", Unset, Unset}};
  EXPECT_EQ(Rows(), expected);
}

TEST_F(WeekByWeekTest, APlayerWhoIsNoItemShowsEveryPlayersWeeks) {
  ThreeWeeks();
  SetPlayerItems({"Ann"});
  // Zed is no player item, so the fill falls back to every player's weeks and resets the caption
  // and the item index.
  EXPECT_EQ(Fill("Week By Week: Zed"), TotalsListKindValue::WeekByWeekTotals);
  EXPECT_EQ(Caption(), "Week By Week");
  EXPECT_EQ(w.PlayerItemIndex, 0);
  EXPECT_EQ(Pattern(), "BHBPPBHBPPPBMB");
}

TEST_F(WeekByWeekTest, ASmallSeasonPutsAwayAStripTheCallerLeftShown) {
  ThreeWeeks();
  // The strip is shown before the fill, as a caller could leave it; putting it away takes one
  // pause.
  w.PicBar.SetVisible(true);
  w.ProgBar.SetVisible(true);
  const int before = host.Clock().Pauses();
  Fill("Week By Week");
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.ProgBar.Visible());
  EXPECT_EQ(host.Clock().Pauses() - before, 1);
}

TEST_F(WeekByWeekTest, ALargeSeasonShowsTheStripAndLetsEventsRunEveryFifthWeek) {
  // Twenty players with 17 weeks each make the season large enough for the strip.
  LargeSeason(20);
  w.Show();
  bool enabledMeanwhile = false, noticeShown = false;
  std::vector<std::string> printed;
  const int before = host.Clock().Pauses();
  // The third pause is the week-10 step. At that moment the window must be enabled, the notice and
  // the strip shown, and the strip must print that week.
  host.Clock().AtPause(before + 3, [&] {
    enabledMeanwhile = w.Enabled();
    noticeShown = w.LblFrm(1).Visible() && w.PicBar.Visible();
    printed = w.PicBar.PrintedLines();
  });
  Fill("Week By Week");
  // The start, weeks 5, 10, 15 and 17, and the end.
  EXPECT_EQ(host.Clock().Pauses() - before, 6);
  EXPECT_TRUE(enabledMeanwhile);
  EXPECT_TRUE(noticeShown);
  EXPECT_EQ(printed, std::vector<std::string>{"Processing Week 10"});
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.LblFrm(1).Visible());
  // One leading blank, then for each week a header, a blank, 20 player rows and a blank (23 rows),
  // then MAKE REPORT and a blank: 1 + 391 + 2 = 394 rows.
  EXPECT_EQ(w.CmbTotals.ListCount(), 1 + 17 * 23 + 2);
  // With a two-digit count, the header is padded narrower than the three-week season's header.
  EXPECT_EQ(Column(1)[1], "|   WEEK 1  | 20 |");
}

TEST_F(WeekByWeekTest, NineteenSteadyPlayersAreNoLargeSeason) {
  LargeSeason(20);
  // One player lowered to 7 weeks leaves nineteen with eight or more, and the fill takes no pause
  // at all.
  Season().Execute("UPDATE WeekTotals SET Wks = 7 WHERE Player = 'P10'");
  const int before = host.Clock().Pauses();
  Fill("Week By Week");
  EXPECT_EQ(host.Clock().Pauses() - before, 0);
}

class WeekByWeekEscTest : public WeekByWeekTest, public ::testing::WithParamInterface<int> {};

// Esc at each parameter's pause stops the week-by-week fill and refills the list with week 1's
// totals: twenty tied players under one header, with that week's caption and count label.
TEST_P(WeekByWeekEscTest, EscReturnsTheListToTheShownWeek) {
  LargeSeason(20);
  w.Show();
  host.Clock().KeyAtPause(host.Clock().Pauses() + GetParam(), w, vb::vbKeyEscape);
  EXPECT_EQ(Fill("Week By Week"), TotalsListKindValue::WeekByWeekTotals);
  EXPECT_EQ(Caption(), "Week 1 Totals");
  EXPECT_EQ(Column(1)[1], "|   WEEK 1  | 20 |");
  EXPECT_EQ(Pattern(), "BHB" + std::string(20, 'P') + "BMB");
  EXPECT_EQ(w.LblPlayer(0).Caption(), "Week 1  |  Players: 20");
  EXPECT_EQ(w.RunState, CancelRequested) << "the caller resets it";
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.ProgBar.Visible());
  EXPECT_FALSE(w.LblFrm(1).Visible());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// The strip's first pause, then weeks 5, 10, 15 and 17.
INSTANTIATE_TEST_SUITE_P(AtPause, WeekByWeekEscTest, ::testing::Values(1, 2, 4, 5));

TEST_F(WeekByWeekTest, AFailedRefillAfterEscLeavesTheListEmptyAndIsNotRetried) {
  LargeSeason(20);
  w.Show();
  w.CmbWeek.AddItem(" Week 18");  // the shown week has no columns: its ranking cannot be read
  // The shown week becomes Week 18, so the refill after Esc reads a week without columns and
  // fails.
  SelectWeek(17);
  const int before = host.Clock().Pauses();
  // Esc lands on the second pause, the week-5 step.
  host.Clock().KeyAtPause(before + 2, w, vb::vbKeyEscape);
  Fill("Week By Week");
  EXPECT_EQ(Caption(), "Week 18 Totals");
  EXPECT_EQ(w.CmbTotals.ListCount(), 0);
  EXPECT_EQ(w.RunState, CancelRequested);
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_EQ(w.ShownWeek, " Week 18");
  EXPECT_EQ(host.Clock().Pauses() - before, 3) << "the strip's first, week 5, the end: no second refill";
}

TEST_F(WeekByWeekTest, AFailureWithEscPendingUnderACallersStripRefillsOnce) {
  MakeWeeks(1);
  AddPlayer("Ann");
  // Week 2 is listed but never made, so filling its totals fails while an earlier Esc is still
  // pending and a caller's strip is shown.
  w.CmbWeek.AddItem(" Week 2");
  SelectWeek(1);
  w.PicBar.SetVisible(true);
  w.ProgBar.SetVisible(true);
  w.RunState = CancelRequested;
  const int before = host.Clock().Pauses();
  EXPECT_EQ(Fill("Week 2 Totals"), TotalsListKindValue::CurrentWeekTotals);
  EXPECT_EQ(w.CmbTotals.ListCount(), 0);
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_EQ(w.RunState, CancelRequested);
  // The single pause is the one taken to put the strip away.
  EXPECT_EQ(host.Clock().Pauses() - before, 1);
}

TEST_F(WeekByWeekTest, AFailureWithoutEscEmptiesTheListAndPutsTheStripAway) {
  LargeSeason(20);
  w.Show();
  // Dropping week 9's table makes the fill fail partway through, with no Esc pending.
  Season().Execute("DROP TABLE Week9");
  Fill("Week By Week");
  EXPECT_EQ(w.CmbTotals.ListCount(), 0);
  EXPECT_EQ(Caption(), "Week By Week");
  // Without Esc the run state goes back to Idle, unlike the cancelled cases above.
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.LblFrm(1).Visible());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
