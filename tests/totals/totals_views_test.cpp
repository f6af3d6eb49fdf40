// The shown week's and the year-to-date rankings in the list, its tail by report state, and failed fills.
#include <gtest/gtest.h>

#include "app/window/document_slots.h"
#include "app/window/mailbox_words.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/totals/totals_fixture.h"

namespace vd::test {
namespace {

class TotalsViewsTest : public TotalsTest {};

TEST_F(TotalsViewsTest, TheShownWeekRanksItsCurrentPlayersWithSharedPlaces) {
  // Two weeks with week 2 shown. Bob and Cid tie on 40 points, 9 teams and distance 3 and share
  // place 2, so Dan falls to 4, and the "Off" player Eve is left out despite 99 points.
  MakeWeeks(2, 2);
  for (const char* p : {"Ann", "Bob", "Cid", "Dan", "Fay"}) AddPlayer(p);
  AddPlayer("Eve", "Off");
  SetResult("Ann", 2, 50, 10, 1);
  SetResult("Bob", 2, 40, 9, 3);
  SetResult("Cid", 2, 40, 9, 3);
  SetResult("Dan", 2, 30, 8, 0);
  SetResult("Eve", 2, 99, 17, 0);  // not a player of the shown week
  w.CmdList(0).SetPicture("Ranked");
  w.CmdList(3).SetPicture("ByName");
  // A stale value proves that the fill rewrites ShownWeek from the week list.
  w.ShownWeek = "stale";

  EXPECT_EQ(Fill("Week 2 Totals"), TotalsListKindValue::CurrentWeekTotals);

  // The layout is blank, header, blank, one row per player, then blank, report, blank: 5 players +
  // 6 = 11 rows.
  const std::vector<ListRow> expected = {
      {"", Unset, Unset},
      {Unset, "|    WEEK 2   | 5 |", Unset},
      {"", Unset, Unset},
      {"1 - Ann" + B(35), "Points:  50" + B(17), "Teams:  10" + B(17)},
      {"2 - Bob" + B(35), "Points:  40" + B(17), "Teams:  9" + B(17)},
      {"2 - Cid" + B(35), "Points:  40" + B(17), "Teams:  9" + B(17)},
      {"4 - Dan" + B(35), "Points:  30" + B(17), "Teams:  8" + B(17)},
      {"5 - Fay" + B(35), "Points:  0" + B(17), "Teams:  0" + B(17)},  // nothing stored yet
      {"", Unset, Unset},
      {"", "  MAKE REPORT  ", Unset},
      {"", Unset, Unset},
  };
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(w.LblPlayer(0).Caption(), "Week 2  |  Players: 5");
  EXPECT_EQ(w.CmbTotals.ColumnWidths(), std::vector<double>{100});
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
  // After the fill, button 3 shows the picture of button 0.
  EXPECT_EQ(w.CmdList(3).Picture(), "Ranked");
  EXPECT_EQ(w.ShownWeek, " Week 2");
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

TEST_F(TotalsViewsTest, TheFirstTieBreakerOfTheOptionsDecidesEqualPoints) {
  MakeWeeks(1);
  AddPlayer("Ann");
  AddPlayer("Bob");
  // Equal points, but Ann has 11 teams and distance 5.5 while Bob has 9 and 2: option 0 ranks Bob
  // first and option 1 ranks Ann first.
  SetResult("Ann", 1, 40, 11, 5.5f);
  SetResult("Bob", 1, 40, 9, 2);
  struct {
    int Option;
    const char* First;
  } cases[] = {{0, "1 - Bob"}, {1, "1 - Ann"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Option);
    w.options().OptTie(c.Option).SetValue(true);
    Fill("Week 1 Totals");
    EXPECT_EQ(Column(0)[3], c.First + B(35));
    EXPECT_EQ(Column(0)[4].substr(0, 1), "2") << "different teams never share";
  }
}

TEST_F(TotalsViewsTest, TheSameDistanceSharesThePlaceHoweverItWasWritten) {
  MakeWeeks(1);
  AddPlayer("Ann");
  AddPlayer("Bob");
  AddPlayer("Cid");
  SetResult("Ann", 1, 40, 9, 0.1f);  // as the standings store it: a Single
  SetResult("Bob", 1, 40, 9);
  // Ann's 0.1 is written as a float and Bob's as a double, yet both take place 1; Cid's 0.6 puts
  // him third.
  Season().Execute("UPDATE WeekTotals SET [1] = 0.1 WHERE Player = ?", {"Bob"});  // the same distance as a Double
  SetResult("Cid", 1, 40, 9, 0.6f);
  Fill("Week 1 Totals");
  EXPECT_EQ(Column(0)[3], "1 - Ann" + B(35));
  EXPECT_EQ(Column(0)[4], "1 - Bob" + B(35));
  EXPECT_EQ(Column(0)[5], "3 - Cid" + B(35)) << "a real difference still tells them apart";
}

TEST_F(TotalsViewsTest, TheYearToDateRanksEveryPlayerWithAWeekColumn) {
  MakeWeeks(1);
  // Every player is "Off", yet the year to date lists them; "Gone", with Wks -1, is left out
  // despite 500 points, so the header counts 3.
  for (const char* p : {"Ann", "Bob", "Cid", "Gone"}) AddPlayer(p, "Off");
  SetYtd("Ann", 100, 25, 3);
  SetYtd("Bob", 90, 22, 3);
  SetYtd("Cid", 90, 22, 0);
  SetYtd("Gone", 500, 99, -1);
  // Cid's negative totals are listed as 0 points and 0 teams, and he ranks below Bob.
  Season().Execute("UPDATE WeekTotals SET YTDP = -4, YTDT = -1 WHERE Player = 'Cid'");

  EXPECT_EQ(Fill("Year To Date"), TotalsListKindValue::YearToDateTotals);
  const std::vector<ListRow> expected = {
      {"", Unset, Unset},
      {Unset, "|        YTD      | 3 |", Unset},
      {"", Unset, Unset},
      {"1 - Ann [3]" + B(35), "Points:  100" + B(17), "Teams:  25" + B(18)},
      {"2 - Bob [3]" + B(35), "Points:  90" + B(17), "Teams:  22" + B(18)},
      {"3 - Cid [0]" + B(35), "Points:  0" + B(17), "Teams:  0" + B(18)},
      {"", Unset, Unset},
      {"", " MAKE REPORT  ", Unset},
      {"", Unset, Unset},
  };
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(w.LblPlayer(0).Caption(), "YTD  |  Players: 3");
  EXPECT_EQ(w.CmbTotals.ColumnWidths(), std::vector<double>{105});
  EXPECT_EQ(Caption(), "Year To Date");
}

struct SizeCase {
  int Players;
  const char* WeekHeader;
  const char* YtdHeader;
};

class TotalsHeaderSizeTest : public TotalsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TotalsHeaderSizeTest, HeadersNarrowAtTenAndAHundredPlayers) {
  MakeWeeks(1);
  for (int i = 0; i < GetParam().Players; ++i) AddPlayer("P" + std::to_string(100 + i));
  Fill("Week 1 Totals");
  EXPECT_EQ(Column(1)[1], GetParam().WeekHeader);
  // Three rows above the players and three below.
  EXPECT_EQ(w.CmbTotals.ListCount(), GetParam().Players + 6);
  Fill("Year To Date");
  EXPECT_EQ(Column(1)[1], GetParam().YtdHeader);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TotalsHeaderSizeTest,
                         ::testing::Values(SizeCase{9, "|    WEEK 1   | 9 |", "|        YTD      | 9 |"},
                                           SizeCase{10, "|   WEEK 1  | 10 |", "|       YTD     | 10 |"},
                                           SizeCase{100, "|  WEEK 1 | 100 |", "|      YTD    | 100 |"}));

// With a program running in the view's report slot, the report row and the blank after it are
// dropped: "BHBPBMB" becomes "BHBPB".
TEST_F(TotalsViewsTest, AnOpenReportLeavesOneBlankRowInPlaceOfTheReportRow) {
  MakeWeeks(1);
  AddPlayer("Ann");
  struct {
    const char* Caption;
    int Slot;
  } views[] = {{"Week 1 Totals", WeekTotalsReportSlot}, {"Year To Date", YearToDateReportSlot}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.Caption);
    Fill(v.Caption);
    EXPECT_EQ(Pattern(), "BHBPBMB");
    OpenReport(v.Slot);
    Fill(v.Caption);
    EXPECT_EQ(Pattern(), "BHBPB");
  }
}

// With no current players the list stays empty, though the count label is still written; with a
// report open it holds a single blank row.
TEST_F(TotalsViewsTest, AWeekWithoutPlayersListsNothingButTheTail) {
  MakeWeeks(1);
  AddPlayer("Off", "Off");
  Fill("Week 1 Totals");
  EXPECT_EQ(w.CmbTotals.ListCount(), 0);
  EXPECT_EQ(w.LblPlayer(0).Caption(), "Week 1  |  Players: 0");
  OpenReport(WeekTotalsReportSlot);
  Fill("Week 1 Totals");
  EXPECT_EQ(Pattern(), "B");
}

TEST_F(TotalsViewsTest, AFailedFillEmptiesTheListSilently) {
  MakeWeeks(1);
  AddPlayer("Ann");
  // SelectWeek(1) later picks this week, whose columns the season file lacks, so the fill fails.
  w.CmbWeek.AddItem(" Week 5");  // a week the season file has no columns for
  Fill("Week 1 Totals");
  // One player + 6 rows, proving the later failure empties a list that was full.
  ASSERT_EQ(w.CmbTotals.ListCount(), 7);
  SelectWeek(1);
  w.ShownWeek = "stale";
  vb::Screen.SetMousePointer(vb::vbHourglass);
  // The failure still reports the week view, empties the list, updates ShownWeek and turns the
  // hourglass back to the default pointer.
  EXPECT_EQ(Fill("Week 5 Totals"), TotalsListKindValue::CurrentWeekTotals);
  EXPECT_EQ(w.CmbTotals.ListCount(), 0);
  EXPECT_EQ(w.ShownWeek, " Week 5");
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

TEST_F(TotalsViewsTest, AFailureHidesAStripTheCallerLeftShown) {
  MakeWeeks(1);
  w.CmbWeek.AddItem(" Week 5");
  SelectWeek(1);
  w.PicBar.SetVisible(true);
  w.ProgBar.SetVisible(true);
  w.LblFrm(1).SetVisible(true);
  // The failed fill hides the bar, the progress bar and LblFrm(1), though the test had left them
  // shown.
  Fill("Week 5 Totals");
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.ProgBar.Visible());
  EXPECT_FALSE(w.LblFrm(1).Visible());
}

TEST_F(TotalsViewsTest, ARefreshAfterAWeekChangeFollowsTheNewWeek) {
  MakeWeeks(2);
  AddPlayer("Ann");
  Fill("Week 1 Totals");
  SelectWeek(1);
  // The caption still reads "Week 1 Totals" from the first fill; kind comes back as the view
  // chosen.
  auto kind = static_cast<TotalsListKindValue>(-1);
  Totals().FillTotalsList(kind);
  EXPECT_EQ(kind, TotalsListKindValue::CurrentWeekTotals);
  EXPECT_EQ(Caption(), "Week 2 Totals");
  EXPECT_EQ(Column(1)[1], "|    WEEK 2   | 1 |");
}

// Only the year-to-date caption stays as it is; any other caption, even an empty one, becomes the
// shown week's totals, here "Week 3 Totals".
TEST_F(TotalsViewsTest, WeekTotalsCaptionUnlessTheYearToDateShows) {
  MakeWeeks(3, 3);
  struct {
    const char* Before;
    const char* After;
  } cases[] = {{"Year to date", "Year to date"}, {"Week By Week", "Week 3 Totals"},
               {"Week 1 Totals", "Week 3 Totals"}, {"", "Week 3 Totals"}};
  for (const auto& c : cases) {
    w.LblPlayer(1).SetCaption(c.Before);
    ShowWeekTotalsUnlessYtd(w);
    EXPECT_EQ(Caption(), c.After);
  }
}

}  // namespace
}  // namespace vd::test
