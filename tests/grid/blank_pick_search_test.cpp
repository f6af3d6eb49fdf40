// The search for blank and zero-point picks as a ring over the player columns, its messages, and the CommandBox
// codes that start it and the other commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/column_fit.h"
#include "app/window/grid_self_move.h"
#include "app/window/mailbox_words.h"
#include "grid/blank_pick_search.h"
#include "platform/forms/user_input.h"
#include "tests/grid/grid_surroundings_fixture.h"

namespace vd::test {
namespace {

// Fills three player columns with full picks and guesses. The ring search can then be given
// exactly one blank or zero-point cell to find.
class BlankPickSearchTest : public GridSurroundingsTest {
protected:
  void SetUp() override {
    GridSurroundingsTest::SetUp();
    // The nested choice gives each column its matching header name.
    for (int col : {Amy, Bob, Cal}) FillColumn(col, col == Amy ? "Amy" : col == Bob ? "Bob" : "Cal");
    // The list is cleared first so it holds exactly these three names.
    w.WeekPlayerList().Clear();
    for (const char* name : {"Amy", "Bob", "Cal"}) w.WeekPlayerList().AddItem(name);
  }
  // Every game picked with points and a guess.
  void FillColumn(int col, const std::string& name) {
    // Each entry is a team and its points, one per game row.
    SetPlayerColumn(col, name, {"Bears:1", "Jets:2", "Rams:3", "Colts:4", "Eagles:5"});
    w.FlexGrid.SetTextMatrix(TieBreakerRow, col, "30");
  }
  void PutCursor(int row, int col) {
    // The scope object lives only around these two moves, so the cursor is placed under it and
    // nothing after is.
    const GridSelfMoveScope quiet(w);
    w.FlexGrid.SetRow(row);
    w.FlexGrid.SetCol(col);
  }
  void Search(std::string_view target) {
    // The target is stored on the window before FindBlankPick runs, because the search reads it
    // from there.
    w.SearchTarget = std::string(target);
    FindBlankPick(w);
  }
  void ExpectFound(int row, int col) {
    EXPECT_EQ(w.FlexGrid.Row(), row);
    EXPECT_EQ(w.FlexGrid.Col(), col);
    EXPECT_EQ(w.EditRow, row);
    EXPECT_EQ(w.EditCol, col);
    // A find moves the grid cursor and the edit position together, marks the found cell with the
    // highlight colour, and leaves the window Idle.
    EXPECT_EQ(w.FlexGrid.CellBackColorAt(row, col), HighlightBackColor);
    EXPECT_EQ(w.RunState, Idle);
  }
  void Blank(int row, int col) { w.FlexGrid.SetTextMatrix(row, col, ""); }
};

TEST_F(BlankPickSearchTest, TheRingFindsEachKindOfPickFromWhereTheCursorStands) {
  struct Case {
    const char* Name;
    int BlankRow, BlankCol;  // the one cell emptied (-1: none)
    int ZeroRow;             // a pick of Bob's given no points (-1: none)
    int CursorRow, CursorCol;
    std::string_view Target;
    int FoundRow, FoundCol;
  };
  // In the first case the cursor stands at Cal's row 7 and the only blank is Amy's row 4. The
  // search wraps past the last player and lands back at Amy. In the "either" case, Bob's zero at
  // row 6 is reached before Cal's blank at row 7. The target "x" behaves like the blank-or-zero
  // search.
  const Case cases[] = {
      {"from the last pick of the last player to column 3", 4, Amy, -1, 7, Cal, BlankPicks, 4, Amy},
      {"the only blank at the cursor, after a full ring", 5, Bob, -1, 5, Bob, BlankPicks, 5, Bob},
      {"from a player's name, the first game", 3, Bob, -1, HeaderRow, Bob, BlankPicks, 3, Bob},
      {"from a game column, the first player column", 6, Amy, -1, 4, WinnerColumn, BlankPicks, 6, Amy},
      {"from the tie-breaker row, the next column on", 3, Amy, -1, TieBreakerRow, Amy, BlankPicks, 3, Amy},
      {"a blank guess", TieBreakerRow, Cal, -1, 3, Amy, BlankPicks, TieBreakerRow, Cal},
      {"a pick without points", -1, 0, 6, 3, Amy, ZeroPointPicks, 6, Bob},
      {"either, the zero first", 7, Cal, 6, 3, Amy, BlankOrZeroPicks, 6, Bob},
      {"an unknown target searches for either", 7, Cal, -1, 3, Amy, "x", 7, Cal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case refills all three columns, reusing the header names, so a blank or zero left by
    // the previous case does not carry over.
    for (int col : {Amy, Bob, Cal}) FillColumn(col, w.FlexGrid.TextMatrix(HeaderRow, col));
    if (c.BlankRow >= 0) Blank(c.BlankRow, c.BlankCol);
    if (c.ZeroRow >= 0) w.FlexGrid.SetTextMatrix(c.ZeroRow, Bob, PickText("Colts", "0", ColumnFit(w, Bob)));
    PutCursor(c.CursorRow, c.CursorCol);
    Search(c.Target);
    ExpectFound(c.FoundRow, c.FoundCol);
    // Resets the current cell's colour so the next case's highlight check starts from the plain
    // background.
    w.FlexGrid.SetCellBackColor(GridBackColor);
  }
}

TEST_F(BlankPickSearchTest, ABlankInARowWithoutTeamsIsPassedOverForTheGuess) {
  // With both team cells of game row 5 emptied, Bob's blank there is skipped and the search goes
  // on to his empty guess.
  for (int col : {VisitorColumn, HomeColumn}) w.FlexGrid.SetTextMatrix(5, col, "");
  Blank(5, Bob);
  Blank(TieBreakerRow, Bob);
  PutCursor(3, Amy);
  Search(BlankPicks);
  ExpectFound(TieBreakerRow, Bob);
}

TEST_F(BlankPickSearchTest, ABlankGuessCountsOnlyWhileTheTieBreakerGameHasATeam) {
  Blank(TieBreakerRow, Bob);
  for (int col : {VisitorColumn, HomeColumn}) w.FlexGrid.SetTextMatrix(TieBreakerRow, col, "");
  PutCursor(3, Amy);
  host.ExpectMsgBox("No blank picks found.", vb::vbOK, "Vandreth");
  Search(BlankPicks);
  EXPECT_EQ(w.RunState, Idle);
  // The vbSystemModal bit is clear because no picks-files window is shown.
  EXPECT_EQ(host.MsgBoxFlags().back() & vb::vbSystemModal, 0);
}

TEST_F(BlankPickSearchTest, EachTargetSaysWhenNothingIsFound) {
  const struct {
    std::string_view Target;
    const char* Message;
  } cases[] = {{BlankPicks, "No blank picks found."},
               {ZeroPointPicks, "No 0 point values found."},
               {BlankOrZeroPicks, "No 0 point values or blank picks found."}};
  for (const auto& c : cases) {
    host.ExpectMsgBox(c.Message, vb::vbOK, "Vandreth");
    Search(c.Target);
    // Verify runs after each search, so each message is matched against its own target.
    host.Verify();
  }
}

TEST_F(BlankPickSearchTest, AHundredPlayersWithFreeColumnsAreSearchedWhole) {
  LayPlayers(100, 2);
  const CellFit fit = ColumnFit(w, Amy);
  for (int c = FirstPlayerColumn; c < FirstPlayerColumn + 100; ++c) {
    for (int r = FirstGameRow; r <= TieBreakerGameRow; ++r) w.FlexGrid.SetTextMatrix(r, c, PickText("Bears", "1", fit));
    w.FlexGrid.SetTextMatrix(TieBreakerRow, c, "30");
  }
  // The cursor stands one row below the only blank, in the same column. The search must cross all
  // hundred columns and wrap round to reach it.
  Blank(3, FirstPlayerColumn);
  PutCursor(4, FirstPlayerColumn);
  Search(BlankPicks);
  ExpectFound(3, FirstPlayerColumn);
}

TEST_F(BlankPickSearchTest, AFindCutOffAtTheRightTurnsThePlayersUntilItIsInView) {
  LayPlayers(12);
  const CellFit fit = ColumnFit(w, Amy);
  for (int c = FirstPlayerColumn; c < FirstPlayerColumn + 12; ++c) {
    for (int r = FirstGameRow; r <= TieBreakerGameRow; ++r) w.FlexGrid.SetTextMatrix(r, c, PickText("Bears", "1", fit));
    w.FlexGrid.SetTextMatrix(TieBreakerRow, c, "30");
  }
  // The column's header is checked afterwards to show that P8 itself was found.
  Blank(5, 10);  // P8, beyond the four shown whole
  PutCursor(3, Amy);
  Search(BlankPicks);
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, w.FlexGrid.Col()), "P8");
  // After the search, P8's column sits at grid column 6. The empty cell at row 5 there shows that
  // the blank moved with its player.
  EXPECT_EQ(w.FlexGrid.Col(), 6);
  EXPECT_EQ(w.FlexGrid.TextMatrix(5, 6), "");
  ExpectFound(5, 6);
}

TEST_F(BlankPickSearchTest, NoSearchWhileTheNameEditorIsOpenOrTheWeekHasNoPlayers) {
  Blank(4, Bob);
  PutCursor(3, Amy);
  // While the name editor is visible, the search leaves the cursor where it was.
  w.TxtName.SetVisible(true);
  Search(BlankPicks);
  EXPECT_EQ(w.FlexGrid.Row(), 3);
  w.TxtName.SetVisible(false);
  // An empty first header stands for a week with no players, and the search again does nothing.
  w.FlexGrid.SetTextMatrix(HeaderRow, Amy, "");
  Search(BlankPicks);
  EXPECT_EQ(w.FlexGrid.Row(), 3);
}

TEST_F(BlankPickSearchTest, TheMessageIsSystemModalWhileThePicksFilesWindowShows) {
  vb::Form picksWindow("FrmFile");
  picksWindow.Show();
  w.PicksFilesWindow = &picksWindow;
  host.ExpectMsgBox("No blank picks found.", vb::vbOK, "Vandreth");
  Search(BlankPicks);
  EXPECT_NE(host.MsgBoxFlags().back() & vb::vbSystemModal, 0);
  // Cleared because the local form is destroyed when the test ends.
  w.PicksFilesWindow = nullptr;
}

TEST_F(BlankPickSearchTest, TheCommandBoxRunsItsCodesIgnoringCaseAndKeepsNumbers) {
  Blank(4, Bob);
  PutCursor(3, Amy);
  // A mixed-case code finds the blank, and TxtBreaker is left empty.
  w.SetCommandBox("b&p");
  ExpectFound(4, Bob);
  EXPECT_EQ(w.TxtBreaker.Text(), "");
  w.SetCommandBox("x");
  EXPECT_EQ(w.TxtBreaker.Text(), "");
  // An unknown code and a number behave differently: "x" leaves the box empty, while "12" stays in
  // it.
  w.SetCommandBox("12");
  EXPECT_EQ(w.TxtBreaker.Text(), "12");
  w.SetTotalsListKind("Something Else");
  w.SetCommandBox(RecomputeTotalsCode);
  // The recompute code restores the week's totals caption and empties TxtBreaker.
  EXPECT_EQ(w.TotalsListKind(), WeekTotalsCaption(w.CmbWeek.Text()));
  EXPECT_EQ(w.TxtBreaker.Text(), "");
}

TEST_F(BlankPickSearchTest, ACodeWhileAGuessIsTypedCommitsTheGuessFirst) {
  Blank(4, Bob);
  ClickCell(TieBreakerRow, Amy);
  ASSERT_TRUE(w.TxtBreaker.Visible());
  ASSERT_TRUE(vb::UserType(w.TxtBreaker, "2"));
  const std::string typed = w.TxtBreaker.Text();
  w.SetCommandBox(BlankPicksCode);
  // The typed guess is written to its cell and the editor is closed before the search moves the
  // cursor.
  EXPECT_EQ(w.FlexGrid.TextMatrix(TieBreakerRow, Amy), typed);
  EXPECT_FALSE(w.TxtBreaker.Visible());
  EXPECT_EQ(w.TxtBreaker.Text(), "");
  ExpectFound(4, Bob);
}

}  // namespace
}  // namespace vd::test
