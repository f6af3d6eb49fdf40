// Click Winners: a click on a team cell makes it the winner, recolours the row's picks and recomputes every
// player's week and year-to-date cells against the season's saved weeks.
#include <gtest/gtest.h>

#include "app/window/column_fit.h"
#include "app/window/grid_self_move.h"
#include "platform/text/strings.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

// Three players get year-to-date rows and five picks each, then the header click turns Click
// Winners on before each test.
class WinnerClickTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    StorePlayer({"Amy", 10, 60, -1, -1});  // not saved in this week yet
    StorePlayer({"Bob", 14, 70, 2, 9});    // this week saved with 2 teams, 9 points: taken out before adding
    StorePlayer({"Cal", 8, 40, 0, 7});     // saved without right picks: nothing taken out
    SetPlayerColumn(Amy, "Amy", {"Bears:5", "Jets:4", "Saints:3", "Colts:2", "Giants:1"});
    SetPlayerColumn(Bob, "Bob", {"Lions:5", "Bills:3", "Rams:1", "Colts:4", "Eagles:2"});
    SetPlayerColumn(Cal, "Cal", {"Bears:0", "Jets:1", "", "Texans:5", "Giants:3"});
    // Clicking the week-score row's home cell is the header click that selects Click Winners.
    ClickCell(WeekScoreRow, HomeColumn);
  }

  struct Expected {
    int Column;
    vb::Color PickColor;
    int WeekTeams, WeekPoints, YtdTeams, YtdPoints;
  };

  // For each player, checks the pick colour in the given row and both the week cell and the
  // year-to-date cell.
  void ExpectPlayers(int row, const std::vector<Expected>& players) {
    for (const Expected& e : players) {
      SCOPED_TRACE(Cell(HeaderRow, e.Column));
      EXPECT_EQ(ForeColor(row, e.Column), e.PickColor);
      EXPECT_EQ(Cell(WeekScoreRow, e.Column), WeekScore(e.WeekTeams, e.WeekPoints));
      EXPECT_EQ(Cell(YtdRow, e.Column), Ytd(e.YtdTeams, e.YtdPoints));
    }
  }

  // Sets a cell's colour with the grid's own move scope held across the row, column and colour
  // calls. The tests use it to put a colour back without a click.
  void SetColorQuietly(int row, int col, vb::Color color) {
    const GridSelfMoveScope quiet(w);
    w.FlexGrid.SetRow(row);
    w.FlexGrid.SetCol(col);
    w.FlexGrid.SetCellForeColor(color);
  }
};

TEST_F(WinnerClickTest, TheHeaderCellSwitchesClickWinnersOn) { EXPECT_TRUE(w.OptSelect(1).Value()); }

TEST_F(WinnerClickTest, EachClickMarksTheWinnerRecoloursTheRowAndRescoresEveryPlayer) {
  // Bears win row 3. Amy gains 1 and 5, giving 11 and 65. Bob's saved 2 and 9 come out of 14 and
  // 70, giving 12 and 61. Cal's 0-team row takes nothing out, so he has 9 and 40.
  ClickCell(3, VisitorColumn);
  EXPECT_EQ(Cell(3, WinnerColumn), "Bears");
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.MnuFile(7).Visible());
  ExpectPlayers(3, {{Amy, CorrectPickColor, 1, 5, 11, 65},
                    {Bob, DefaultForeColor, 0, 0, 12, 61},
                    {Cal, CorrectPickColor, 1, 0, 9, 40}});
  // A week with no right picks shows the placeholder rather than a zero score.
  EXPECT_EQ(Cell(WeekScoreRow, Bob), WeekScorePlaceholder);

  // Switching the winner to Lions moves the colour and the week to Bob, giving 13 and 66, and
  // returns Amy and Cal to their stored totals.
  ClickCell(3, HomeColumn);
  EXPECT_EQ(Cell(3, WinnerColumn), "Lions");
  ExpectPlayers(3, {{Amy, DefaultForeColor, 0, 0, 10, 60},
                    {Bob, CorrectPickColor, 1, 5, 13, 66},
                    {Cal, DefaultForeColor, 0, 0, 8, 40}});
  for (int col : {Amy, Bob, Cal}) EXPECT_EQ(ForeColor(4, col), DefaultForeColor) << "other rows keep their colours";
}

// The winner cell already holds Lions in capitals, so clicking Lions again leaves its text, the
// dirty flag, colours and totals untouched.
TEST_F(WinnerClickTest, TheSameWinnerInOtherLettersChangesNothingElse) {
  ClickCell(3, VisitorColumn);
  ClickCell(3, HomeColumn);
  w.SetWeekDirty(0);
  w.FlexGrid.SetTextMatrix(3, HomeColumn, "LIONS");
  SetColorQuietly(3, Bob, DefaultForeColor);
  w.FlexGrid.SetTextMatrix(WeekScoreRow, Amy, "untouched");

  ClickCell(3, HomeColumn);
  EXPECT_EQ(Cell(3, WinnerColumn), "LIONS");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(ForeColor(3, Bob), DefaultForeColor) << "no recolouring";
  EXPECT_EQ(Cell(WeekScoreRow, Amy), "untouched") << "no totals";
}

TEST_F(WinnerClickTest, APlayerWithoutASavedRowShowsHisWeekAsHisYearToDate) {
  // Dee has no stored row, so his year-to-date is his week alone: 1 team and 4 points.
  SetPlayerColumn(6, "Dee", {"Bears:4"});
  ClickCell(3, VisitorColumn);
  EXPECT_EQ(Cell(WeekScoreRow, 6), WeekScore(1, 4));
  EXPECT_EQ(Cell(YtdRow, 6), Ytd(1, 4));
}

// A bare name is replaced by the bare clicked team. A team with a score keeps the score for the
// new team, and a drawn game gives the bare team.
TEST_F(WinnerClickTest, TheClickKeepsOrDropsTheScoreByWhatTheCellHeld) {
  const CellFit fit = ColumnFit(w, WinnerColumn);
  struct Case {
    std::string Before;
    int Clicked;
    std::string After;
  } cases[] = {
      {"", VisitorColumn, "Bears"},
      {"Lions", VisitorColumn, "Bears"},
      {WinnerText("Lions", "21 - 14", fit), VisitorColumn, WinnerText("Bears", "21 - 14", fit)},
      {TieWinnerText("17 - 17", fit), HomeColumn, "Lions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Before);
    w.FlexGrid.SetTextMatrix(3, WinnerColumn, c.Before);
    ClickCell(3, c.Clicked);
    EXPECT_EQ(Cell(3, WinnerColumn), c.After);
  }
}

// "Winston-Salem" alone reads as no score, so it is replaced bare. With a real score the score
// carries over, still within the stored length.
TEST_F(WinnerClickTest, ADashInATeamsNameIsNoScore) {
  const CellFit fit = ColumnFit(w, WinnerColumn);
  w.FlexGrid.SetTextMatrix(3, VisitorColumn, "Winston-Salem");
  struct Case {
    std::string Before;
    int Clicked;
    std::string After;
  } cases[] = {
      {"", VisitorColumn, "Winston-Salem"},
      {"Winston-Salem", HomeColumn, "Lions"},
      {"Lions", VisitorColumn, "Winston-Salem"},
      {WinnerText("Winston-Salem", "21 - 14", fit), HomeColumn, WinnerText("Lions", "21 - 14", fit)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Before);
    w.FlexGrid.SetTextMatrix(3, WinnerColumn, c.Before);
    ClickCell(3, c.Clicked);
    EXPECT_EQ(Cell(3, WinnerColumn), c.After);
    EXPECT_LE(vb::Len(Cell(3, WinnerColumn)), StoredTextLength);
  }
}

TEST_F(WinnerClickTest, TheOtherTeamsCellLosesItsPadding) {
  // The other team's cell is trimmed by the click.
  w.FlexGrid.SetTextMatrix(3, VisitorColumn, "Bears   ");
  ClickCell(3, HomeColumn);
  EXPECT_EQ(Cell(3, VisitorColumn), "Bears");
  EXPECT_EQ(Cell(3, WinnerColumn), "Lions");
}

// With the other option selected, the click only records the cell being edited, and nothing is
// marked or made dirty.
TEST_F(WinnerClickTest, OutsideClickWinnersATeamClickMarksNothing) {
  w.OptSelect(1).SetValue(false);
  w.OptSelect(2).SetValue(true);
  ClickCell(3, VisitorColumn);
  EXPECT_EQ(Cell(3, WinnerColumn), "");
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(w.EditRow, 3);
  EXPECT_EQ(w.EditCol, VisitorColumn);
}

}  // namespace
}  // namespace vd::test
