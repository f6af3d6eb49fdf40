// Player statistics through Tools > Stats > Players on seasons saved week by week: every cell of a StatsBlock,
// the places and their suffixes, the averages, the progress of a large season, Esc, and the report row.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/window/document_slots.h"
#include "app/window/long_operation.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/vb_error.h"
#include "tests/platform/german_locale.h"
#include "tests/totals/stats_fixture.h"

namespace vd::test {
namespace {

// Adds two helpers to StatsTest: a season shape used by several tests, and a reader for one cell
// of a player's block.
class PlayerStatsTest : public StatsTest {
protected:
  // Ann second to Bob in weeks 3 and 5 of eight.
  void SecondTwice() {
    // Eight weeks exist but only two get saved, so the six unsaved ones must not count toward
    // Ann's weeks, best or worst.
    MakeWeeks(8);
    SaveWeek(3, {{"Bob", 45, 9, 2}, {"Ann", 30, 6, 4}});
    SaveWeek(5, {{"Bob", 50, 9, 1}, {"Ann", 40, 7, 3}});
  }

  // Returns marker text instead of indexing past the block or unwrapping an empty optional. A
  // short block or an unset cell then fails the comparison with a readable value rather than
  // crashing.
  std::string CellOf(const std::string& player, int row, int cell) {
    const std::vector<ListRow> block = BlockOf(player);
    if (static_cast<int>(block.size()) <= row) return "<no row>";
    return block[row][cell].value_or("<unset>");
  }
};

TEST_F(PlayerStatsTest, OnePlayersBlockShowsEveryCellAsItStands) {
  SecondTwice();
  ChoosePlayerStats("Ann");
  EXPECT_EQ(w.TotalsListKind(), "Player Stats: Ann");
  // Ann was second in both saved weeks, so the week bracket reads [+]. A place reached in a single
  // week shows that week's number, as [8] does below.
  EXPECT_EQ(CellOf("Ann", 1, 0), "Best Finish: 2nd  [+]" + B(21));

  // Week 8 gives Ann a win. Her points become 30, 40 and 50: best 50 in week 8, worst 30 in week
  // 3, average 120/3 = 40. Her teams are 6, 7 and 8, averaging 21/3 = 7. Bob's 45+50+20 = 115
  // leaves Ann first for the year to date.
  SaveWeek(8, {{"Ann", 50, 8, 0}, {"Bob", 20, 4, 6}});
  ChoosePlayerStats("Ann");
  const std::vector<ListRow> expected = {
      {"", Unset, Unset},
      {"ANN" + B(40), "|        STATS        |", "Wins: 1" + B(20)},
      {"", Unset, Unset},
      {"Best Finish: 1st  [8]" + B(21), "Lowest: 2nd  [+]" + B(16), "Weeks: 3" + B(16)},
      {"Best Week    --->              ", "Points: 50  [8]" + B(19), "Teams: 8  [8]" + B(17)},
      {"Worst Week  --->              ", "Points: 30  [3]" + B(18), "Teams: 6  [3]" + B(17)},
      {"Averages       --->              ", "Points: 40" + B(18), "Teams: 7" + B(17)},
      {"Year to Date - 1st" + B(18), "Points: 120" + B(18), "Teams: 21" + B(17)},
      {"", Unset, Unset},
      {"", "  MAKE REPORT  ", Unset},
      {"", Unset, Unset},
  };
  EXPECT_EQ(Rows(), expected);
  // The command leaves the combo dropped with nothing selected, and the window enabled and idle.
  EXPECT_EQ(w.PlayerItemIndex, 2);
  EXPECT_TRUE(w.CmbTotals.Dropped());
  EXPECT_EQ(w.CmbTotals.ListIndex(), -1);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.RunState, Idle);
}

// One saved week of 100 entrants, so each player's best place and year-to-date place both equal
// the week place, in week [1].
TEST_F(PlayerStatsTest, PlacesTakeTheirSuffixes) {
  MakeWeeks(1);
  SaveWeek(1, Entrants("P", 100, 120));
  ChooseAllPlayerStats();
  EXPECT_EQ(w.TotalsListKind(), "Player Stats");
  const struct {
    int place;
    const char* text;
  } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},  {12, "12th"},
               {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {100, "100th"}};
  for (const auto& c : cases) {
    // Place p belongs to the entrant numbered p-1 in two digits: place 1 is P00, place 11 is P10,
    // place 100 is P99.
    const std::string player = "P" + std::string(c.place <= 10 ? "0" : "") + std::to_string(c.place - 1);
    EXPECT_EQ(CellOf(player, 1, 0), "Best Finish: " + std::string(c.text) + "  [1]" + B(21)) << c.place;
    EXPECT_EQ(CellOf(player, 5, 0), "Year to Date - " + std::string(c.text) + B(18)) << c.place;
  }
}

// Yves is last in week 9 and 50th in week 12; Zoe is the reverse. So both have the 100th place as
// their lowest, but in weeks with one and two digits.
TEST_F(PlayerStatsTest, TheLowestPlaceHundredKeepsOneBlankInAWeekFromTen) {
  MakeWeeks(12);
  std::vector<PlayerWeek> week9 = Entrants("P", 100, 120);
  week9.back().Player = "Yves";
  week9[49].Player = "Zoe";
  std::vector<PlayerWeek> week12 = week9;
  week12.back().Player = "Zoe";
  week12[49].Player = "Yves";
  SaveWeek(9, week9);
  SaveWeek(12, week12);
  ChooseAllPlayerStats();
  // Both lowest-place cells are 18 characters: "Lowest: 100th  [9]" and "Lowest: 100th [12]". A
  // two-digit week after a three-digit place gives up one of the two blanks.
  EXPECT_EQ(CellOf("Yves", 1, 1), "Lowest: 100th  [9]" + B(16));
  EXPECT_EQ(CellOf("Zoe", 1, 1), "Lowest: 100th [12]" + B(16));
  EXPECT_EQ(CellOf("Zoe", 1, 0), "Best Finish: 50th  [9]" + B(21)) << "the best place has no such exception";
}

// Averages are cut to five characters, never rounded.
class AverageTest : public PlayerStatsTest {
protected:
  // Worked averages. Ann's points are (40+30+30)/3 = 33.333 and her teams 25/3 = 8.333. Bea's are
  // (1+1+0)/3 = 0.666…, so her zero week still counts. Cal's points are 95/7 = 13.571 and his
  // teams 21/7 = 3. Dot's are 40/4 = 10 and 8/4 = 2.
  void SaveAverages() {
    MakeWeeks(7);
    const std::vector<std::vector<PlayerWeek>> weeks = {
        {{"Ann", 40, 9}, {"Bea", 1, 1}, {"Cal", 14, 3}, {"Dot", 10, 2}},
        {{"Ann", 30, 8}, {"Bea", 1, 1}, {"Cal", 14, 3}, {"Dot", 10, 2}},
        {{"Ann", 30, 8}, {"Bea", 0, 0}, {"Cal", 14, 3}, {"Dot", 10, 2}},
        {{"Cal", 14, 3}, {"Dot", 10, 2}},
        {{"Cal", 14, 3}},
        {{"Cal", 14, 3}},
        {{"Cal", 11, 3}},
    };
    for (std::size_t i = 0; i < weeks.size(); ++i) SaveWeek(static_cast<int>(i) + 1, weeks[i]);
  }
};

TEST_F(AverageTest, AveragesAreCutToFiveCharacters) {
  SaveAverages();
  ChooseAllPlayerStats();
  const struct {
    const char* player;
    const char* points;
    const char* teams;
  } cases[] = {{"Ann", "33.33", "8.333"}, {"Bea", "0.666", "0.666"}, {"Cal", "13.57", "3"}, {"Dot", "10", "2"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CellOf(c.player, 4, 1), "Points: " + std::string(c.points) + B(18)) << c.player;
    EXPECT_EQ(CellOf(c.player, 4, 2), "Teams: " + std::string(c.teams) + B(17)) << c.player;
  }
}

using GermanAverageTest = vb::test::UnderGermanLocale<AverageTest>;

TEST_F(GermanAverageTest, AveragesUseTheLocalesDecimalSeparator) {
  SaveAverages();
  ChoosePlayerStats("Ann");
  // The same cut to five characters holds, with a comma in place of the point.
  EXPECT_EQ(CellOf("Ann", 4, 1), "Points: 33,33" + B(18));
  EXPECT_EQ(CellOf("Ann", 4, 2), "Teams: 8,333" + B(17));
}

// Dee belongs to the season but appears in no saved week. Her name row carries Weeks: 0 in its
// third cell and no stats rows follow it.
TEST_F(PlayerStatsTest, APlayerWithoutSavedWeeksShowsHisNameRowInBothViews) {
  MakeWeeks(2);
  SaveWeek(1, {{"Ann", 20, 4}});
  AddSeasonPlayer("Dee");
  const ListRow deeRow = {"DEE" + B(40), "|        STATS        |", "Weeks: 0" + B(17)};

  ChoosePlayerStats("Dee");
  EXPECT_EQ(Rows(), (std::vector<ListRow>{{"", Unset, Unset}, deeRow, {"", Unset, Unset}}));

  ChooseAllPlayerStats();
  const std::vector<ListRow> rows = Rows();
  // A leading blank, six rows for Ann, a blank and Dee's name row, then a blank, the report row
  // and a blank.
  ASSERT_EQ(rows.size(), 1u + 6 + 2 + 3u);
  EXPECT_EQ(rows[7], (ListRow{"", Unset, Unset}));
  EXPECT_EQ(rows[8], deeRow);
  EXPECT_EQ(rows[9], (ListRow{"", Unset, Unset}));
  EXPECT_EQ(rows[10], (ListRow{"", "  MAKE REPORT  ", Unset}));
}

// Both views are checked: with their report slot open, the list still ends on a blank row but the
// MAKE REPORT row before it is gone.
TEST_F(PlayerStatsTest, WithItsReportOpenTheListEndsWithoutTheReportRow) {
  SecondTwice();
  for (const bool everyPlayer : {true, false}) {
    OpenReport(everyPlayer ? PlayerStatsReportSlot : OnePlayerStatsReportSlot);
    if (everyPlayer) ChooseAllPlayerStats();
    else ChoosePlayerStats("Bob");
    const std::vector<ListRow> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.back(), (ListRow{"", Unset, Unset})) << everyPlayer;
    EXPECT_NE(rows[rows.size() - 2][1], "  MAKE REPORT  ") << everyPlayer;
  }
}

struct ProgressCase {
  int players;
  // Week 1 holds every player; weeks 2 to 6 hold only the first steadyPlayers of them.
  int steadyPlayers;  // of them, those with six saved weeks
  bool progress;
};

class PlayerStatsProgressTest : public PlayerStatsTest, public ::testing::WithParamInterface<ProgressCase> {};

// The cases sit on either side of two thresholds: 29 against 30 players, and 9 against 10 players
// saved in all six weeks. Either threshold alone turns the progress strip on.
TEST_P(PlayerStatsProgressTest, ProgressShowsForThirtyPlayersOrTenSteadyOnes) {
  const ProgressCase c = GetParam();
  MakeWeeks(6);
  const std::vector<PlayerWeek> all = Entrants("P", c.players, 100);
  for (int week = 1; week <= 6; ++week)
    SaveWeek(week, week == 1 ? all : std::vector<PlayerWeek>(all.begin(), all.begin() + c.steadyPlayers));
  std::vector<std::string> printed;
  // Pauses are counted from the fixture's current total, so only pauses made by this command are
  // watched.
  const int before = host.Clock().Pauses();
  for (int n = 1; n <= 8; ++n)
    host.Clock().AtPause(before + n, [&] {
      for (const std::string& line : w.PicBar.PrintedLines()) printed.push_back(line);
    });
  ChooseAllPlayerStats();
  // P00 is the first entrant, so its line appears as soon as the strip prints at all.
  const bool shown = std::find(printed.begin(), printed.end(), "Getting Stats For: P00") != printed.end();
  EXPECT_EQ(shown, c.progress);
  EXPECT_FALSE(w.PicBar.Visible());
  EXPECT_FALSE(w.LblFrm(1).Visible());
  EXPECT_EQ(w.RunState, Idle);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PlayerStatsProgressTest,
                         ::testing::Values(ProgressCase{29, 1, false}, ProgressCase{30, 1, true},
                                           ProgressCase{10, 9, false}, ProgressCase{10, 10, true}));

TEST_F(PlayerStatsTest, EscInTheAllPlayersViewShowsTheWeeksTotalsAgain) {
  MakeWeeks(1);
  SaveWeek(1, Entrants("P", 30, 100));
  // A pause of the fill: the command's, the strip's first, then those at the 1st and the 11th player.
  host.Clock().KeyAtPause(host.Clock().Pauses() + 4, w, vb::vbKeyEscape);
  // Esc drops the stats fill and rebuilds the week view: three heading rows, 30 players and the
  // three-row tail make 36 rows.
  ChooseAllPlayerStats();
  EXPECT_EQ(w.TotalsListKind(), "Week 1 Totals");
  EXPECT_EQ(w.CmbTotals.List(1, 1).ToText(), "|   WEEK 1  | 30 |");
  EXPECT_EQ(w.CmbTotals.ListCount(), 3 + 30 + 3);
  EXPECT_FALSE(w.CmbTotals.Dropped());
  EXPECT_EQ(w.RunState, Idle);
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(BusyFlag(w));
  EXPECT_FALSE(w.LblFrm(1).Visible());
}

TEST_F(PlayerStatsTest, ADatabaseFailureEmptiesTheListWithoutAWord) {
  SecondTwice();
  // Dropping a saved week's table makes the stats query fail partway. No message box is expected,
  // and the window must still come back enabled, not busy, with the default pointer.
  Season().TableDefs().Delete("Week4");
  ChooseAllPlayerStats();
  EXPECT_EQ(w.CmbTotals.ListCount(), 0);
  EXPECT_EQ(w.TotalsListKind(), "Player Stats");
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(BusyFlag(w));
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// A dirty week makes the command ask before saving. Answering No must leave the rows, the dirty
// mark and the shown list as they were.
TEST_F(PlayerStatsTest, NoAtThePromptLeavesTheWeekUnsavedAndTheListAsItWas) {
  SecondTwice();
  const std::vector<ListRow> before = Rows();
  w.SetWeekDirty(1);
  host.ExpectMsgBox("Opening the Player Stats List will automatically save the changes.\nDo you want to continue?",
                    vb::vbNo, "Vandreth");
  ChooseAllPlayerStats();
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_EQ(w.TotalsListKind(), "Week 5 Totals");
}

TEST_F(PlayerStatsTest, AFailedSaveEndsTheCommandWithTheWindowUsable) {
  SecondTwice();
  w.SetWeekDirty(1);
  // With the Auto option checked no prompt is expected: the save runs straight away. The only box
  // is the one carrying the write error's number.
  w.options().Box(OptionBox::Auto).SetValue(vb::vbChecked);
  // Every record write throws error 3163. The command must then unwind, leaving the week dirty,
  // the window usable and the stats list not shown.
  w.store().RecordWritten = [](int) { throw vb::VbError(3163, "The field is too small"); };
  host.ExpectMsgBox("(3163)", vb::vbOK);
  ChooseAllPlayerStats();
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(BusyFlag(w));
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_NE(w.TotalsListKind(), "Player Stats");
}

}  // namespace
}  // namespace vd::test
