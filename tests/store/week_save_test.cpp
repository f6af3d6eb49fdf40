// Saving the shown week: what the week table and WeekTotals hold afterwards, and what the window shows.
#include <gtest/gtest.h>

#include <functional>

#include "app/window/options_window.h"
#include "app/window/mailbox_words.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/store/week_store_fixture.h"
#include "tests/support/error_of.h"

namespace vd::test {
namespace {

using vb::Variant;

using WeekSave = WeekStoreTest;

// A save of the filled week leaves Week1 with 21 records in grid-row order. Record 0 holds each
// field's own name, and record 1 holds the saved marker and the score caption. Game n sits in
// record n + 2, so game 1 (Bears at Lions) is record 3, and the tie breaker is record 20. A pick
// is stored as team and points joined by a bar, and an empty grid cell is stored as empty text.
TEST_F(WeekSave, TheWeekTableHoldsEveryCellInItsStoredForm) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(RecordCount("Week1"), 21);
  const struct {
    int record;
    const char* field;
    std::string value;
  } cells[] = {
      {0, "Visitor", "Visitor"}, {0, "Winner", "Winner"}, {0, "Ann", "Ann"}, {0, "Cid", "Cid"},
      {1, "Visitor", "Saved"}, {1, "Home", ""}, {1, "Winner", std::string(ScoreCaption)}, {1, "Ann", ""},
      {1, "Cid", ""}, {2, "Visitor", ""}, {2, "Bob", ""},
      {3, "Visitor", "Bears"}, {3, "Home", "Lions"}, {3, "Winner", w.FlexGrid.TextMatrix(3, WinnerColumn)},
      {3, "Ann", "Bears|4"}, {3, "Bob", "Lions|1"}, {4, "Bob", "Vikings|2"}, {5, "Winner", "Eagles"},
      {6, "Ann", "Cowboys|1"}, {6, "Winner", ""}, {7, "Visitor", ""}, {7, "Ann", ""},
      {20, "Visitor", "Cowboys"}, {20, "Winner", "24 - 17  (41)"}, {20, "Ann", "35"}, {20, "Cid", ""},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::to_string(c.record) + " " + c.field);
    EXPECT_EQ(Cell("Week1", c.record, c.field), Variant(c.value));
  }
}

// A save writes only what differs from what is stored, field by field, and reads back only what it must: each save
// after a round of changes must leave the tables as a save of the same grid over values that all differ from it.
TEST_F(WeekSave, ASaveAfterChangesLeavesTheTablesAsASaveThatWritesEveryValue) {
  FillWeek();
  // The first save stores the week, so each round's save meets stored values of which only some
  // differ from the grid.
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  const struct {
    const char* name;
    std::function<void()> change;
  } rounds[] = {
      {"a pick, a winner, a team, the tie breaker undecided",
       [&] {
         SetPick("Ann", 2, "Packers", 3);  // a right pick turns wrong: her week and year to date change
         SetWinner(3, "Giants", 17, 10);   // a winner changes: Bob's right pick turns wrong, Cid's turns right
         w.FlexGrid.SetTextMatrix(GameRowOf(4), HomeColumn, "");  // a team cell emptied
         // The tie-breaker result goes back to its placeholder, which leaves the week's tie
         // breaker undecided.
         w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, std::string(TieBreakerPlaceholder));
       }},
      {"one pick on many games, a guess, a winner decided",
       [&] {
         // The pick spreads to game 5, which has no teams, and to games the Bears do not play in.
         for (int game = 1; game <= 5; ++game) SetPick("Bob", game, "Bears", 3);
         // Cid had no guess in FillWeek, so this cell goes from empty to a number.
         w.FlexGrid.SetTextMatrix(TieBreakerRow, ColumnOf("Cid"), "41");
         // Game 4 was undecided in FillWeek, so a winner appears where the stored record had none.
         SetWinner(4, "Eagles", 21, 20);
       }},
      {"the first game emptied: the week no longer saved", [&] { SetGame(1, "", ""); }},
  };
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.name);
    round.change();
    // The week and year-to-date cells follow the changed picks, as the scoring leaves them before
    // a save.
    ScorePlayers();
    // A save clears the dirty mark (see the later test), so each save here marks the week again,
    // as an edit would.
    w.SetWeekDirty(1);
    Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
    const auto week = Dump("Week1");
    const auto totals = Dump("WeekTotals");

    // The same grid saved over values that all differ from it, so that every value is written.
    Season().Execute("UPDATE WeekTotals SET Wks = 0, YTDT = -5, YTDP = -5, YTDCol = NULL, [Week 1T] = -5, "
                     "[Week 1P] = -5, [1] = 0;");
    // Every week field of every record is nulled, header record 0 included, so the save must write
    // each one again.
    Season().Execute(
        "UPDATE Week1 SET Visitor = NULL, Home = NULL, Winner = NULL, Ann = NULL, Bob = NULL, Cid = NULL;");
    w.SetWeekDirty(1);
    Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
    EXPECT_EQ(Dump("Week1"), week);
    EXPECT_EQ(Dump("WeekTotals"), totals);
  }
}

// Ann scores 2 teams and 7 points: Bears (4) and Vikings (3) win, Giants (2) lose to the Eagles,
// and game 4 is undecided. Bob's Vikings (2) and Eagles (4) give 6, and Cid's three decided picks
// all lose. In the first week, the year to date equals the week.
TEST_F(WeekSave, EachPlayerGetsHisWeekHisYearToDateAndAPlayedWeek) {
  FillWeek();
  // A distance already stored for the week, which the save must leave alone because the tie
  // breaker is decided.
  Season().Execute("UPDATE WeekTotals SET [1] = 3.5;");
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  const struct {
    const char* player;
    int teams, points;
  } rows[] = {{"Ann", 2, 7}, {"Bob", 2, 6}, {"Cid", 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.player);
    EXPECT_EQ(Totals(r.player, "Week 1T"), Variant(r.teams));
    EXPECT_EQ(Totals(r.player, "Week 1P"), Variant(r.points));
    EXPECT_EQ(Totals(r.player, "YTDT"), Variant(r.teams));
    EXPECT_EQ(Totals(r.player, "YTDP"), Variant(r.points));
    EXPECT_EQ(Totals(r.player, "YTDCol"), Variant(YtdText(r.teams, r.points, Fit(ColumnOf(r.player)))));
    EXPECT_EQ(Totals(r.player, "Wks"), Variant(1));
    EXPECT_DOUBLE_EQ(Totals(r.player, "1").ToDouble(), 3.5) << "a decided tie breaker is the standings' to store";
  }
  // After the save, the dirty mark is cleared, the undo item is hidden, no request word is left,
  // and the shown week is named in its caption form with a leading space.
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_FALSE(w.MnuFile(7).Visible());
  EXPECT_EQ(RequestWord(w), "");
  EXPECT_EQ(w.ShownWeek, " Week 1");
}

// With the result back at its placeholder, the save writes 1000 over each player's 3.5, Cid's
// included, though he gave no guess.
TEST_F(WeekSave, AnUndecidedTieBreakerResetsTheWeeksDistances) {
  FillWeek();
  w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, std::string(TieBreakerPlaceholder));
  Season().Execute("UPDATE WeekTotals SET [1] = 3.5;");
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  for (const char* player : {"Ann", "Bob", "Cid"}) EXPECT_DOUBLE_EQ(Totals(player, "1").ToDouble(), 1000.0);
}

// Ann's 2 and 7 this week plus the 5 and 40 set for week 2 give 7 and 47. Bob's week 2 holds -1,
// the mark of an unplayed week, and adds nothing.
TEST_F(WeekSave, TheYearToDateAddsOnlyTheWeeksHePlays) {
  FillWeek();
  Season().Execute("UPDATE WeekTotals SET [Week 2T] = 5, [Week 2P] = 40 WHERE Player = 'Ann';");
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(Totals("Ann", "YTDT"), Variant(7));
  EXPECT_EQ(Totals("Ann", "YTDP"), Variant(47));
  EXPECT_EQ(Totals("Bob", "YTDT"), Variant(2)) << "week 2 holds -1 for him";
  EXPECT_EQ(Totals("Ann", "YTDCol"), Variant(YtdText(7, 47, Fit(ColumnOf("Ann")))));
}

// Weeks played follows the marker in record 1, not the number of saves: a second save stays at 1,
// and emptying the first game clears the marker and the count.
TEST_F(WeekSave, WeeksPlayedFollowTheSavedMarker) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  w.SetWeekDirty(1);
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(Totals("Ann", "Wks"), Variant(1)) << "a second save is no second week";
  SetGame(1, "", "");
  w.SetWeekDirty(1);
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(Totals("Ann", "Wks"), Variant(0));
  EXPECT_EQ(Cell("Week1", 1, "Visitor"), Variant(""));
}

// Only game 2 is filled, and it reaches record 4, but record 1 stays unmarked on both saves. Ann
// gets no teams and no played week.
TEST_F(WeekSave, AChangedWeekWithoutAFirstGameIsWrittenUnmarked) {
  AddPlayer("Ann");
  w.FlexGrid.SetTextMatrix(GameRowOf(2), VisitorColumn, "Bears");
  w.SetWeekDirty(1);
  for (int save = 0; save < 2; ++save) Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(Cell("Week1", 1, "Visitor"), Variant(""));
  EXPECT_EQ(Cell("Week1", 4, "Visitor"), Variant("Bears"));
  EXPECT_EQ(Totals("Ann", "Week 1T"), Variant(0));
  EXPECT_EQ(Totals("Ann", "Wks"), Variant(0));
}

// On a week that is never saved, has no games and has a cleared dirty mark, the save writes
// neither table, so the preset 4 survives. It still hides the undo items and gives back the
// default pointer.
TEST_F(WeekSave, ACleanNeverSavedWeekWithoutGamesIsNotWritten) {
  AddPlayer("Ann");
  Season().Execute("UPDATE WeekTotals SET [Week 1T] = 4;");
  const auto week = Dump("Week1");
  const auto totals = Dump("WeekTotals");
  w.SetWeekDirty(1);
  w.SetWeekDirty(0);
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(Dump("Week1"), week);
  EXPECT_EQ(Dump("WeekTotals"), totals);
  EXPECT_FALSE(w.MnuFile(7).Visible()) << "the undo items go all the same";
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// The grid goes into the week ShownWeek names, here Week1, and then the selected week 2 is shown.
// Ann's -1 in week 2 shows the grid never went there.
TEST_F(WeekSave, TheLeftWeekIsTheOneTheShownWeekNames) {
  FillWeek();
  SelectWeek(1);
  w.ShownWeek = "Week1";
  Store().SaveLoadWeek(SaveLoadMode::SaveLeftWeek);
  EXPECT_EQ(Cell("Week1", 1, "Visitor"), Variant("Saved"));
  EXPECT_EQ(Totals("Ann", "Week 1T"), Variant(2));
  EXPECT_EQ(Totals("Ann", "Week 2T"), Variant(-1));
  EXPECT_EQ(w.ShownWeek, " Week 2");
}

// Each name that matches no table, the caption form with its leading space included, raises
// TableNotFound after the message box. It leaves all three tables and the dirty mark as they were.
TEST_F(WeekSave, ALeftWeekThatNamesNoTableRaisesAndWritesNothing) {
  FillWeek();
  SelectWeek(1);
  const std::vector<std::string> weeks[] = {Dump("Week1"), Dump("Week2"), Dump("WeekTotals")};
  for (const char* shown : {" Week 1", "", "Week9"}) {
    SCOPED_TRACE(shown);
    w.ShownWeek = shown;
    host.ExpectMsgBox("Vandreth has encountered an error.  The week was not saved. (3078)", vb::vbOK, "Vandreth");
    EXPECT_EQ(vb::test::ErrorOf([&] { Store().SaveLoadWeek(SaveLoadMode::SaveLeftWeek); }),
              vb::dao::err::TableNotFound);
    EXPECT_EQ(Dump("Week1"), weeks[0]);
    EXPECT_EQ(Dump("Week2"), weeks[1]) << "no week's grid is written into the listed week";
    EXPECT_EQ(Dump("WeekTotals"), weeks[2]);
    EXPECT_EQ(w.WeekDirty(), 1) << "the week is still to be saved";
  }
}

// One save mode and what the window shows once SaveLoadWeek returns.
struct StripCase {
  SaveLoadMode mode;
  bool stripAfter;
  std::vector<std::string> printed;
  bool busyAfter;  // only modes 0 and 12 give the pointer back; the others go on with a long step
  bool cancelNotice;
};

class SaveStrip : public WeekSave, public ::testing::WithParamInterface<StripCase> {};

// Thirteen columns make the grid wide enough for the strip. The hook checks that the strip is up
// on each record written, and snapshots its lines at the tenth, where every mode prints the same
// save line.
TEST_P(SaveStrip, WideGridsShowTheSaveAndEachModeItsNextStep) {
  const StripCase& c = GetParam();
  w.FlexGrid.SetCols(13);
  FillWeek();
  if (c.mode == SaveLoadMode::SaveLeftWeek) {
    SelectWeek(1);
    w.ShownWeek = "Week1";
  }
  std::vector<std::string> during;
  Store().RecordWritten = [&](int written) {
    if (written == 10) during = w.PicBar.PrintedLines();
    EXPECT_TRUE(w.PicBar.Visible());
  };
  Store().SaveLoadWeek(c.mode);
  EXPECT_EQ(during, std::vector<std::string>{"Saving Week 1"});
  EXPECT_EQ(w.PicBar.Visible(), c.stripAfter);
  EXPECT_EQ(w.PicBar.PrintedLines(), c.printed);
  EXPECT_EQ(vb::Screen.MousePointer(), c.busyAfter ? vb::vbHourglass : vb::vbDefault);
  EXPECT_EQ(w.LblFrm(1).Visible(), c.cancelNotice);
  if (c.mode == SaveLoadMode::SaveBeforeAllPlayerStats) {
    EXPECT_EQ(w.LblPlayer(1).Caption(), "Player Stats");
  }
}

// Shown week and one-player stats end with the strip hidden and the normal pointer. The other
// modes leave their next step printed and the hourglass, and only the stats and spreadsheet modes
// show LblFrm(1).
INSTANTIATE_TEST_SUITE_P(
    Modes, SaveStrip,
    ::testing::Values(StripCase{SaveLoadMode::SaveShownWeek, false, {}, false, false},
                      StripCase{SaveLoadMode::SaveLeftWeek, true, {"Loading Week 2"}, true, false},
                      StripCase{SaveLoadMode::SaveBeforeStats, true, {"Gathering Stats Information"}, true, true},
                      StripCase{SaveLoadMode::SaveBeforeSpreadsheet, true, {"Preparing Spreadsheet..."}, true, true},
                      StripCase{SaveLoadMode::SaveBeforeAllPlayerStats, true, {"Player Stats"}, true, false},
                      StripCase{SaveLoadMode::SaveBeforeOnePlayerStats, false, {}, false, false}));

// The default grid has at most 12 columns, and on it no record is written with the strip visible.
TEST_F(WeekSave, NarrowGridsNeverShowTheStrip) {
  FillWeek();
  ASSERT_LE(w.FlexGrid.Cols(), 12);
  Store().RecordWritten = [&](int) { EXPECT_FALSE(w.PicBar.Visible()); };
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
}

// AutoPosition runs once, with option number 3 from LblOptNum, only when both positioning boxes
// are checked and MnuOrder(0) is not.
TEST_F(WeekSave, PositioningFollowsTheOptionsUnlessItIsThePositioningsOwnSave) {
  const struct {
    bool position, onSave, ordering;
    int calls;
  } cases[] = {{true, true, false, 1}, {true, false, false, 0}, {false, true, false, 0}, {true, true, true, 0}};
  FillWeek();
  for (const auto& c : cases) {
    w.options().Box(OptionBox::Position).SetValue(c.position ? vb::vbChecked : vb::vbUnchecked);
    w.options().Box(OptionBox::PositionOnSave).SetValue(c.onSave ? vb::vbChecked : vb::vbUnchecked);
    w.options().LblOptNum.SetCaption("3");
    w.MnuOrder(0).SetChecked(c.ordering);
    std::vector<int> orders;
    Store().AutoPosition = [&](int order) { orders.push_back(order); };
    w.SetWeekDirty(1);
    Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
    EXPECT_EQ(static_cast<int>(orders.size()), c.calls);
    if (!orders.empty()) {
      EXPECT_EQ(orders[0], 3);
    }
  }
}

}  // namespace
}  // namespace vd::test
