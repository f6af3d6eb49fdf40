// The tie-breaker standings: the closest guesses marked in the tie-breaker row and every player's distance stored in
// the shown week's WeekTotals column, as the commits, the load and the picks import have them re-rated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/editor_commits.h"
#include "platform/dao/sql_quote.h"
#include "platform/text/strings.h"
#include "store/player_rows.h"
#include "store/season_tables.h"
#include "store/week_store.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

constexpr float Unrated = 7;  // a distance no rating gives, stored before each run

// SetGuesses puts guess i into column Amy + i, and Marked and Distances read the players back in
// the order Amy, Bob, Cal.
class StandingsTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    SetUpPlayers({"Amy", "Bob", "Cal"});
  }

  void SetGuesses(const std::string& result, const std::vector<std::string>& guesses) {
    w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, result);
    for (std::size_t i = 0; i < guesses.size(); ++i)
      w.FlexGrid.SetTextMatrix(TieBreakerRow, Amy + static_cast<int>(i), guesses[i]);
    // Every WeekTotals row gets Unrated in week 3's tie-breaker column, so any other value after a
    // commit was written by that commit.
    Season().Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(TieBreakerColumn(3)) + " = ?;", {Unrated});
  }
  // A guess counts as marked only by its fore colour being CorrectPickColor.
  std::vector<bool> Marked() const {
    std::vector<bool> marked;
    for (int col : {Amy, Bob, Cal}) marked.push_back(ForeColor(TieBreakerRow, col) == CorrectPickColor);
    return marked;
  }
  std::vector<double> Distances() {
    return {StoredDistance("Amy"), StoredDistance("Bob"), StoredDistance("Cal")};
  }
};

// The distances show the rating: a guess under the result stores its gap, one over stores its gap
// plus 0.5, and an empty guess, one such as 3a or -1, or any guess without a result stores 1000.
// For example 33, 37 and 38 against 35 store 2, 2.5 and 3.5, so only the under guess is marked;
// equal smallest distances, as the two 33s, are all marked.
TEST_F(StandingsTest, TheClosestGuessesAreMarkedAndEveryDistanceIsStored) {
  const std::string total35 = TieBreakerScoreText(21, 14);
  struct Case {
    const char* Name;
    std::string Result;
    std::vector<std::string> Guesses;  // Amy, Bob, Cal
    std::vector<bool> Marked;
    std::vector<double> Distances;
  } cases[] = {
      {"AnExactGuessAlone", total35, {"35", "30", "40"}, {true, false, false}, {0, 5, 5.5}},
      {"UnderBeforeOverAtTheSameDistance", total35, {"33", "37", "38"}, {true, false, false}, {2, 2.5, 3.5}},
      {"UnderFoundAfterOverAtTheSameDistance", total35, {"37", "33", "40"}, {false, true, false}, {2.5, 2, 5.5}},
      {"OverWhenNoneIsUnder", total35, {"37", "40", ""}, {true, false, false}, {2.5, 5.5, 1000}},
      {"EveryGuessAtTheClosest", total35, {"33", "37", "33"}, {true, false, true}, {2, 2.5, 2}},
      {"OverFirstThenCloserUnder", total35, {"39", "34", "36"}, {false, true, false}, {4.5, 1, 1.5}},
      {"ZeroOfZeroIsExact", TieBreakerScoreText(0, 0), {"0", "", "3"}, {true, false, false}, {0, 1000, 3.5}},
      {"NoGuessAtAll", total35, {"", "", ""}, {false, false, false}, {1000, 1000, 1000}},
      {"NoResultYet", std::string(TieBreakerPlaceholder), {"35", "30", ""}, {false, false, false}, {1000, 1000, 1000}},
      {"AGuessThatIsNoNumber", total35, {"3a", "36", "-1"}, {false, true, false}, {1000, 1.5, 1000}},
  };
  // The colours are not reset between cases, so a false in a case's marks also shows the commit
  // cleared what the case before had marked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetGuesses(c.Result, c.Guesses);
    CommitEdit(w, CommitKind::TieBreakerStandings);
    EXPECT_EQ(Marked(), c.Marked);
    EXPECT_EQ(Distances(), c.Distances);
  }
}

// Hidden, the commit colours the guesses but stores no distance; once the result is back to the
// placeholder, even the first commit's colours stay as they were.
TEST_F(StandingsTest, WhileTheWindowIsHiddenTheGuessesAreColouredAndNothingIsStored) {
  SetGuesses(TieBreakerScoreText(21, 14), {"35", "30", ""});
  w.Hide();
  CommitEdit(w, CommitKind::TieBreakerStandings);
  EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Distances(), (std::vector<double>{Unrated, Unrated, Unrated}));

  w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, std::string(TieBreakerPlaceholder));
  CommitEdit(w, CommitKind::TieBreakerStandings);
  EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false})) << "without a result nothing at all changes";
  EXPECT_EQ(Distances(), (std::vector<double>{Unrated, Unrated, Unrated}));
}

// Dee in column 6 has no stored row, so her 34, one under 35, is coloured while her WeekTotals
// value stays null; column 7's 36, one over, is rated but loses to the under guess, and Amy's 30
// still stores 5.
TEST_F(StandingsTest, APlayerNotSavedYetIsColouredButNotStoredAndAFreeColumnIsRated) {
  SetPlayerColumn(6, "Dee", {});
  SetGuesses(TieBreakerScoreText(21, 14), {"30", "", "", "34", "36"});  // Dee in column 6, a free column 7
  CommitEdit(w, CommitKind::TieBreakerStandings);
  EXPECT_EQ(ForeColor(TieBreakerRow, 6), CorrectPickColor);
  EXPECT_EQ(ForeColor(TieBreakerRow, 7), DefaultForeColor) << "its 36 is rated, and 34 under the total comes first";
  EXPECT_EQ(Value(std::string(WeekTotalsTable), "3", "Player = 'Dee'").IsNull(), true);
  EXPECT_DOUBLE_EQ(StoredDistance("Amy"), 5);
}

// The commit must put the cursor back at row 5 in Bob's column, empty the request and flag words
// set just before, and leave the focus rectangle heavy.
TEST_F(StandingsTest, TheCursorComesBackAndBothWordsAreEmpty) {
  SetGuesses(TieBreakerScoreText(21, 14), {"35", "30", "40"});
  w.FlexGrid.SetRow(5);
  w.FlexGrid.SetCol(Bob);
  SetRequestWord(w, DropHighlight);
  SetFlagWord(w, GridClickFlag);
  CommitEdit(w, CommitKind::TieBreakerStandings);
  EXPECT_EQ(w.FlexGrid.Row(), 5);
  EXPECT_EQ(w.FlexGrid.Col(), Bob);
  EXPECT_EQ(RequestWord(w), "");
  EXPECT_EQ(FlagWord(w), "");
  EXPECT_EQ(w.FlexGrid.FocusRect(), vb::flex::FocusRect::Heavy);
}

// Each case turns redraw on first, so the result shows only what the commit left: on again with
// neither hold nor winner list, off under either; the last two lines put both back.
TEST_F(StandingsTest, TheRedrawStaysOffUnderHoldRedrawOrWhileTheWinnerListIsShown) {
  SetGuesses(TieBreakerScoreText(21, 14), {"35", "", ""});
  struct Case {
    bool Hold, WinnerList, RedrawAfter;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Hold) + std::to_string(c.WinnerList));
    w.FlexGrid.SetRedraw(true);
    w.SetHoldRedraw(c.Hold);
    w.LstScore.SetVisible(c.WinnerList);
    CommitEdit(w, CommitKind::TieBreakerStandings);
    EXPECT_EQ(w.FlexGrid.Redraw(), c.RedrawAfter);
  }
  w.SetHoldRedraw(false);
  w.LstScore.SetVisible(false);
}

// The guard flag is set only while week 9 is added and selected, and cleared before the commit;
// storing for week 9 then stops with the error box, yet the finish restores the cursor at row 4 in
// Amy's column and turns redraw back on.
TEST_F(StandingsTest, ADatabaseFailureEndsTheStoringWithAMessageAndTheFinishStillRuns) {
  SetGuesses(TieBreakerScoreText(21, 14), {"35", "30", "40"});
  SetFlagWord(w, WeekChangeGuard);
  w.CmbWeek.AddItem(WeekListText(9));  // a week WeekTotals has no column for
  w.CmbWeek.SetListIndex(w.CmbWeek.ListCount() - 1);
  SetFlagWord(w, "");
  w.FlexGrid.SetRow(4);
  w.FlexGrid.SetCol(Amy);
  host.ExpectMsgBox("Vandreth has encountered an error. (3265)", vb::vbOK, "Vandreth");
  CommitEdit(w, CommitKind::TieBreakerStandings);
  host.Verify();
  EXPECT_EQ(w.FlexGrid.Row(), 4);
  EXPECT_EQ(w.FlexGrid.Col(), Amy);
  EXPECT_TRUE(w.FlexGrid.Redraw());
  EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false})) << "the first column was rated before the failure";
}

// The kind-5 callers reach the standings through CommitEdit: the week load's hook, the winner, score pair and guess
// commits.
TEST_F(StandingsTest, TheLoadHookAndTheCommitsRerateTheGuesses) {
  SetGuesses(TieBreakerScoreText(21, 14), {"35", "30", ""});
  // The call the week load's hook makes: week 3's rows go straight to UpdateTieBreakerStandings
  // with redraw held, giving 0 for the exact 35, 5 for 30 and 1000 for the empty guess.
  WeekTotalsRows shownWeek(Season(), 3);
  w.SetHoldRedraw(true);
  w.store().UpdateTieBreakerStandings(shownWeek);
  w.SetHoldRedraw(false);
  EXPECT_EQ(Distances(), (std::vector<double>{0, 5, 1000}));

  ClickCell(TieBreakerRow, WinnerColumn);  // the score pair, opened on the result
  ASSERT_TRUE(w.TxtScore(0).Visible());
  // The visitor score becomes 20, so the result reads 20 and 14, a total of 34; clicking another
  // cell commits it, and 35, one over, stores 1.5 while 30, four under, stores 4.
  w.TxtScore(0).SetText("20");
  ClickCell(4, VisitorColumn);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), TieBreakerScoreText(20, 14));
  EXPECT_EQ(Distances(), (std::vector<double>{1.5, 4, 1000}));
  EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false})) << "35 over 34 is closer than 30 under it";

  ClickCell(TieBreakerGameRow, WinnerColumn);  // the tie-breaker game's winner editor
  // The tie-breaker game's scores become 10 and empty; the tie-breaker row then shows the
  // placeholder and every distance drops to 1000.
  w.TxtScore(0).SetText("10");
  w.TxtScore(1).SetText("");
  ClickCell(4, VisitorColumn);
  EXPECT_EQ(Cell(TieBreakerRow, WinnerColumn), TieBreakerPlaceholder);
  EXPECT_EQ(Distances(), (std::vector<double>{1000, 1000, 1000}));
}

// The load's standings write through the WeekTotals rows the load read and set current: each player of the week gets
// his distance and stays current; a player of another week is neither rated nor current.
TEST_F(StandingsTest, AWeekLoadRatesItsPlayersThroughTheRowsItRead) {
  // The week 3 table gets each player's field before the week is marked dirty and saved with the
  // guesses.
  vb::dao::TableDef week = Season().TableDefs()[WeekTableName(3)];
  AppendPlayerFields(week, {"Amy", "Bob", "Cal"});
  SetGuesses(TieBreakerScoreText(21, 14), {"35", "30", ""});
  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  // Zed is stored only after the save, and every WeekTotals row, his too, is set to Unrated and
  // Current Off, so only the load can set the three players back to On and rate them.
  StorePlayer({"Zed", 0, 0, -1, -1, "On"});
  Season().Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(TieBreakerColumn(3)) + " = ?, Current = 'Off';",
                   {Unrated});
  w.store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  EXPECT_EQ(Distances(), (std::vector<double>{0, 5, 1000}));
  EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false}));
  for (const char* player : {"Amy", "Bob", "Cal"})
    EXPECT_EQ(Value(std::string(WeekTotalsTable), "Current", "Player = ?", {player}).ToText(), "On") << player;
  EXPECT_EQ(Value(std::string(WeekTotalsTable), "Current", "Player = 'Zed'").ToText(), "Off");
  EXPECT_DOUBLE_EQ(StoredDistance("Zed"), Unrated);
}

// The totals list the load fills ranks equal scores by the distances the load's standings have just written, not by
// the ones the file held when the load read its rows.
TEST_F(StandingsTest, TheListAfterALoadRanksEqualScoresByTheDistancesTheLoadWrote) {
  vb::dao::TableDef week = Season().TableDefs()[WeekTableName(3)];
  AppendPlayerFields(week, {"Amy", "Bob", "Cal"});
  // Cal's exact 35 is closest, Bob's 30 next and Amy's empty guess last; before the load every
  // stored distance is reset to the same Unrated, so Cal, Bob, Amy follows the 0, 5 and 1000 the
  // load writes.
  SetGuesses(TieBreakerScoreText(21, 14), {"", "30", "35"});
  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  Season().Execute("UPDATE WeekTotals SET " + vb::dao::QuoteName(TieBreakerColumn(3)) + " = ?;", {Unrated});
  w.store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  std::vector<std::string> ranked;
  // Each list entry's first column is read; what follows its first " - " is trimmed and kept as
  // the name, and entries without that separator are skipped.
  for (int r = 0; r < w.CmbTotals.ListCount(); ++r) {
    const std::string cell = w.CmbTotals.List(r, 0).ToText();
    const std::size_t dash = cell.find(" - ");
    if (dash != std::string::npos) ranked.push_back(vb::Trim(cell.substr(dash + 3)));
  }
  EXPECT_EQ(ranked, (std::vector<std::string>{"Cal", "Bob", "Amy"}));
}

}  // namespace
}  // namespace vd::test
