// The players' header totals and the live year to date, from the grid and the season's saved weeks.
#include <gtest/gtest.h>

#include "app/window/grid_self_move.h"
#include "grid/live_ytd.h"
#include "grid/winner_marking.h"
#include "tests/grid/grid_week_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

class PlayerTotalsTest : public GridWeekTest {
protected:
  // Sets the cursor and the selection's end to the same column, so exactly that one column is
  // selected, both while a GridSelfMoveScope on w is alive.
  void SelectColumn(int col) {
    const GridSelfMoveScope quiet(w);
    w.FlexGrid.SetCol(col);
    w.FlexGrid.SetColSel(col);
  }
};

// The live week is Bears 5 plus Jets 4, so 2 teams and 9 points; for Cal, 10 - 3 + 2 = 9 teams and
// 60 - 20 + 9 = 49 points, while Amy and Bob keep 10 + 2 = 12 and 60 + 9 = 69.
TEST_F(PlayerTotalsTest, LiveYearToDateTakesOutWhatTheWeekStoredOnlyWithStoredTeams) {
  struct Case {
    StoredPlayer Stored;
    TeamsAndPoints Live;
  } cases[] = {
      {{"Amy", 10, 60, -1, -1}, {12, 69}},  // not in the week when saved
      {{"Bob", 10, 60, 0, 7}, {12, 69}},    // saved without right picks: its points are not taken out
      {{"Cal", 10, 60, 3, 20}, {9, 49}},
  };
  // Winners are set before the columns, so each column's year to date is read against both right
  // picks.
  w.FlexGrid.SetTextMatrix(3, WinnerColumn, "Bears");
  w.FlexGrid.SetTextMatrix(4, WinnerColumn, "Jets");
  // Each case gets its own column, starting at Amy and moving one to the right per case.
  int col = Amy;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Stored.Name);
    StorePlayer(c.Stored);
    SetPlayerColumn(col, c.Stored.Name, {"Bears:5", "Jets:4"});
    EXPECT_EQ(LiveYtd(w, col), c.Live);
    ++col;
  }
  // Dee is never stored, so the year to date equals the live week.
  SetPlayerColumn(col, "Dee", {"Bears:5", "Jets:4"});
  EXPECT_EQ(LiveYtd(w, col), (TeamsAndPoints{2, 9})) << "no saved row: the week is the year to date";
}

// Bob also picked Bears, yet his week score stays empty, because only the selected column is
// refreshed.
TEST_F(PlayerTotalsTest, TheSelectedColumnOnlyWritesItsOwnHeaderCells) {
  SetPlayerColumn(Amy, "Amy", {"Bears:5"});
  SetPlayerColumn(Bob, "Bob", {"Bears:3"});
  w.FlexGrid.SetTextMatrix(3, WinnerColumn, "Bears");
  SelectColumn(Amy);
  RefreshPlayerTotals(w, TotalsScope::SelectedColumnOnly);
  EXPECT_EQ(Cell(WeekScoreRow, Amy), WeekScore(1, 5));
  EXPECT_EQ(Cell(YtdRow, Amy), Ytd(1, 5));
  EXPECT_EQ(Cell(WeekScoreRow, Bob), "");
  EXPECT_EQ(w.FlexGrid.Col(), Amy);
}

TEST_F(PlayerTotalsTest, NothingIsWrittenForAGameColumnAndAFreeColumnShowsNoTotals) {
  for (int col : {VisitorColumn, HomeColumn, WinnerColumn}) {
    SelectColumn(col);
    // The header cells are read before the refresh, so the checks prove they are left as they
    // were.
    const std::string week = Cell(WeekScoreRow, col);
    const std::string ytd = Cell(YtdRow, col);
    RefreshPlayerTotals(w, TotalsScope::SelectedColumnOnly);
    EXPECT_EQ(Cell(WeekScoreRow, col), week);
    EXPECT_EQ(Cell(YtdRow, col), ytd);
  }
  SelectColumn(6);
  RefreshPlayerTotals(w, TotalsScope::SelectedColumnOnly);
  EXPECT_EQ(Cell(WeekScoreRow, 6), WeekScorePlaceholder);
  EXPECT_EQ(Cell(YtdRow, 6), "YTD");
}

// Bob's column has no player set here, so it stays empty, and the grid's cursor ends at the first
// game row in the visitor column.
TEST_F(PlayerTotalsTest, EveryPlayerColumnSkipsFreeColumnsAndKeepsTheCursor) {
  SetPlayerColumn(Amy, "Amy", {"Lions:2"});
  w.FlexGrid.SetTextMatrix(3, WinnerColumn, "Lions");
  RefreshPlayerTotals(w, TotalsScope::EveryPlayerColumn);
  EXPECT_EQ(Cell(WeekScoreRow, Amy), WeekScore(1, 2));
  EXPECT_EQ(Cell(WeekScoreRow, Bob), "");
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn);
}

TEST_F(PlayerTotalsTest, AWeekWithTwoWinnersMarkedLooksRight) {
  StorePlayer({"Amy", 10, 60, -1, -1});
  StorePlayer({"Bob", 14, 70, 2, 9});
  StorePlayer({"Cal", 8, 40, 0, 7});
  SetPlayerColumn(Amy, "Amy", {"Bears:5", "Jets:4", "Saints:3", "Colts:2", "Giants:1"});
  SetPlayerColumn(Bob, "Bob", {"Lions:5", "Jets:3", "Rams:1", "Colts:4", "Eagles:2"});
  SetPlayerColumn(Cal, "Cal", {"Bears:1", "Bills:2", "Saints:5", "Texans:4", "Giants:3"});
  ClickCell(WeekScoreRow, HomeColumn);
  ClickCell(3, VisitorColumn);
  ClickCell(4, VisitorColumn);
  // Bears and Jets won. Amy has both (5 + 4), nothing stored this week; Bob has Jets (3) and his stored week
  // (2 teams, 9 points) is taken out of his year; Cal has Bears (1), stored without right picks.
  const struct {
    // Bob: 14 - 2 + 1 = 13 teams and 70 - 9 + 3 = 64 points; Cal: 8 + 1 = 9 teams and 40 + 1 = 41
    // points.
    int Col;
    TeamsAndPoints Week, Ytd;
  } shown[] = {{Amy, {2, 9}, {12, 69}}, {Bob, {1, 3}, {13, 64}}, {Cal, {1, 1}, {9, 41}}};
  for (const auto& s : shown) {
    SCOPED_TRACE(Cell(HeaderRow, s.Col));
    EXPECT_EQ(Cell(WeekScoreRow, s.Col), WeekScore(s.Week.Teams, s.Week.Points));
    EXPECT_EQ(Cell(YtdRow, s.Col), Ytd(s.Ytd.Teams, s.Ytd.Points));
  }
  // A null image would mean nothing was captured.
  EXPECT_FALSE(vb::test::SaveScreenshot(w, "grid_two_winners").isNull());
  // A click on row 5's winner cell opens the winner editor, whose list must be visible before its
  // screenshot.
  ClickCell(5, WinnerColumn);
  EXPECT_TRUE(w.LstScore.Visible());
  EXPECT_FALSE(vb::test::SaveScreenshot(w, "grid_winner_editor").isNull());
  ClickCell(6, Bob);
  EXPECT_FALSE(vb::test::SaveScreenshot(w, "grid_pick_editor").isNull());
}

}  // namespace
}  // namespace vd::test
