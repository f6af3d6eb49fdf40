// The pick editor once it is open: the point check with its two messages, the pick commit and the points box's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/column_fit.h"
#include "grid/pick_editor.h"
#include "platform/forms/user_input.h"
#include "platform/text/strings.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

// The fixed end of the used-value message. UsedValueMessage puts the number and the other pick's
// text in front of it.
constexpr const char* UsedValueTail =
    "\nPress the left or right arrow key for the next available number. \n\n"
    "Note: Use 0 to change numbers between picks.";

// Every test starts with Amy's column headed "Amy" and holding no picks. The cases below read team
// names from the fixture's games: row 3 is Bears at Lions, row 4 has Bills, and row 5 Rams at
// Saints.
class PickEditorTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    SetPlayerColumn(Amy, "Amy", {});
  }
  // Opening a pick must show the team list and give the keyboard to the points box. The tests type
  // and press keys there.
  void OpenPick(int row, int col = Amy) {
    ClickCell(row, col);
    ASSERT_TRUE(w.LstPic.Visible());
    ASSERT_EQ(w.ActiveControl(), &w.TxtPts);
  }
  // Typed over the points box's selected text, as the box opens.
  void TypePoints(const std::string& text) { ASSERT_TRUE(vb::UserType(w.TxtPts, text)); }
  void PressInPoints(int key) { ASSERT_TRUE(vb::UserKey(w.TxtPts, key)); }
  // Builds the expected text from the other row's cell, less its last four characters. For points
  // "4" and row 3, it begins "Number 4 has already been used for " followed by that cut text.
  std::string UsedValueMessage(const std::string& points, int row) {
    const std::string other = Cell(row, Amy);
    return "Number " + points + " has already been used for " + vb::Left(other, vb::Len(other) - 4) + UsedValueTail;
  }
  // True when the selection starts at 0 and covers the whole text. This is how the box stands when
  // it opens or is refused, so the next digit typed replaces it.
  bool PointsWhollySelected() const {
    return w.TxtPts.SelStart() == 0 && w.TxtPts.SelLength() == static_cast<int>(w.TxtPts.Text().size());
  }
  // Lists LstNum's items in their order. An empty result means no point value is free.
  std::vector<std::string> FreeValues() const {
    std::vector<std::string> values;
    for (int i = 0; i < w.LstNum.ListCount(); ++i) values.push_back(w.LstNum.List(i));
    return values;
  }
};

// ---- The point check, committed by a click elsewhere (the end of the edit) ----

struct PointCheckCase {
  // Used as the test's name, so it must hold only characters gtest allows in names.
  const char* Name;
  int Games;                       // game rows laid from row 3
  int EmptySlot;                   // a game row left without teams, 0 for none
  std::vector<std::string> Picks;  // Amy's column from row 3
  int Row;                         // the pick edited
  bool ChooseHome;                 // Down in the points box before typing
  const char* Typed;
  int Highest;    // N of "N is the highest point value.", 0 for none
  int UsedByRow;  // the row whose pick the used-value message names, 0 for none
  const char* Team;    // the pick afterwards, when accepted
  // Empty when the value is refused. Otherwise it is the points text after the commit, so a typed
  // "05" expects "5".
  const char* Points;
};

class PointCheckTest : public PickEditorTest, public ::testing::WithParamInterface<PointCheckCase> {};

TEST_P(PointCheckTest, RefusesAValueAboveTheGamesOrUsedByAnotherPick) {
  const PointCheckCase& c = GetParam();
  LayMoreGames(c.Games);
  // Blanking both teams leaves the row among the laid rows but without a game. The highest point
  // value counts one less for it.
  if (c.EmptySlot != 0) {
    w.FlexGrid.SetTextMatrix(c.EmptySlot, VisitorColumn, "");
    w.FlexGrid.SetTextMatrix(c.EmptySlot, HomeColumn, "");
  }
  SetPlayerColumn(Amy, "Amy", c.Picks);
  const std::string before = Cell(c.Row, Amy);
  OpenPick(c.Row);
  if (c.ChooseHome) PressInPoints(vb::vbKeyDown);
  TypePoints(c.Typed);
  const bool refused = c.Highest != 0 || c.UsedByRow != 0;
  // Expectations are registered before the click, because the messages come up during the commit
  // that the click sets off.
  if (c.Highest != 0)
    host.ExpectMsgBox(std::to_string(c.Highest) + " is the highest point value.", vb::vbOK, "Vandreth");
  if (c.UsedByRow != 0) host.ExpectMsgBox(UsedValueMessage(c.Typed, c.UsedByRow), vb::vbOK, "Vandreth");
  ClickCell(c.Row, VisitorColumn);
  host.Verify();
  // A refusal leaves everything as it was: the editor is open with the typed text wholly selected,
  // the cursor is on the edited cell, the cell is unchanged and the week is not dirty.
  if (refused) {
    EXPECT_EQ(RequestWord(w), "Stop");
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbInformation) << "application-modal without the picks window";
    EXPECT_TRUE(w.LstPic.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
    EXPECT_EQ(w.TxtPts.Text(), c.Typed);
    EXPECT_TRUE(PointsWhollySelected());
    EXPECT_EQ(w.FlexGrid.Row(), c.Row) << "the cursor stays on the EditCell";
    EXPECT_EQ(w.FlexGrid.Col(), Amy);
    EXPECT_EQ(Cell(c.Row, Amy), before);
    EXPECT_EQ(w.WeekDirty(), 0);
  } else {
    EXPECT_EQ(RequestWord(w), "");
    EXPECT_FALSE(w.LstPic.Visible());
    EXPECT_FALSE(w.TxtPts.Visible());
    EXPECT_EQ(PickTeam(Cell(c.Row, Amy)), c.Team);
    EXPECT_EQ(PickPoints(Cell(c.Row, Amy)), c.Points);
    EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn) << "the click goes on";
  }
}

// In OwnValueRecommittedForTheOtherTeam, row 3's own 5 moves from Bears to Lions without counting
// as used. In ATeamNameInsideAnotherGamesPick, row 8's pick "Sea Lions" holds row 3's home team
// name, yet 6 is refused as row 8's value.
INSTANTIATE_TEST_SUITE_P(
    Values, PointCheckTest,
    ::testing::Values(
        PointCheckCase{"FifteenInAWeekOfFourteen", 14, 0, {"Bears:5"}, 4, false, "15", 14, 0, "", ""},
        PointCheckCase{"FourteenInAWeekOfFourteen", 14, 0, {"Bears:5"}, 4, false, "14", 0, 0, "Bills", "14"},
        PointCheckCase{"SevenGivenTwice", 14, 0, {"Bears:7"}, 4, false, "7", 0, 3, "", ""},
        PointCheckCase{"ZeroRepeated", 5, 0, {"Bears:0", "", "Rams:0"}, 4, false, "0", 0, 0, "Bills", "0"},
        PointCheckCase{"OwnValueRecommittedForTheOtherTeam", 5, 0, {"Bears:5", "Jets:4"}, 3, true, "5", 0, 0,
                       "Lions", "5"},
        PointCheckCase{"LeadingZeroDropped", 5, 0, {"Bears:4"}, 4, false, "05", 0, 0, "Bills", "5"},
        PointCheckCase{"AnEmptySlotMidWeekLowersTheHighest", 7, 5, {"Bears:1"}, 4, false, "7", 6, 0, "", ""},
        PointCheckCase{"AnEmptySlotMidWeekKeepsTheCount", 7, 5, {"Bears:1"}, 4, false, "6", 0, 0, "Bills", "6"},
        PointCheckCase{"ATeamNameInsideAnotherGamesPick", 6, 0, {"", "", "", "", "", "Sea Lions:6"}, 3, false, "6", 0,
                       8, "", ""}),
    [](const ::testing::TestParamInfo<PointCheckCase>& info) { return std::string(info.param.Name); });

TEST_F(PickEditorTest, AUsedValueGivenWithALeadingZeroNamesThePickThatHasIt) {
  SetPlayerColumn(Amy, "Amy", {"Bears:4"});
  OpenPick(4);
  TypePoints("04");
  // The message names 4, not the typed "04".
  host.ExpectMsgBox(UsedValueMessage("4", 3), vb::vbOK, "Vandreth");
  PressInPoints(vb::vbKeyReturn);
  host.Verify();
  EXPECT_TRUE(w.LstPic.Visible()) << "Enter after a refusal does not step down";
  EXPECT_EQ(w.FlexGrid.Row(), 4);
}

// Row 3 holds Bears:4 and row 4 holds Jets:2. Row 4 is refused 4, then takes 0, which frees 2 for
// Lions in row 3.
TEST_F(PickEditorTest, ZeroFreesAValueThatCanThenMove) {
  SetPlayerColumn(Amy, "Amy", {"Bears:4", "Jets:2"});
  OpenPick(4);
  TypePoints("4");
  host.ExpectMsgBox("Number 4 has already been used for", vb::vbOK);
  PressInPoints(vb::vbKeyReturn);
  host.Verify();
  TypePoints("0");
  PressInPoints(vb::vbKeyReturn);
  EXPECT_EQ(PickPoints(Cell(4, Amy)), "0");
  OpenPick(3);
  PressInPoints(vb::vbKeyDown);
  TypePoints("2");
  PressInPoints(vb::vbKeyReturn);
  EXPECT_EQ(Cell(3, Amy), EditorPick("Lions", "2"));
}

TEST_F(PickEditorTest, TheMessagesComeOverThePicksWindowWhileItIsUp) {
  vb::Form picks("FrmFile");
  picks.ShowNoActivate();
  w.PicksFilesWindow = &picks;
  SetPlayerColumn(Amy, "Amy", {"Bears:4"});
  OpenPick(4);
  TypePoints("9");
  host.ExpectMsgBox("5 is the highest point value.", vb::vbOK, "Vandreth");
  PressInPoints(vb::vbKeyReturn);
  host.Verify();
  // picks is a local Form that ends with the test, so the pointer is cleared before that happens.
  w.PicksFilesWindow = nullptr;
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbInformation + vb::vbSystemModal);
}

// ---- The pick commit ----

// Padding of its own, within the team's 13 characters.
const std::string OddlyPaddedPick = "Bears" + std::string(10, ' ') + "5";

// Both "5" and "05" equal the stored value. The cell keeps its own padding, and the week is
// neither dirty nor undoable.
TEST_F(PickEditorTest, TheSameTeamAndValueKeepTheTextAndItsPadding) {
  const std::string odd = OddlyPaddedPick;
  w.FlexGrid.SetTextMatrix(3, Amy, odd);
  for (const char* typed : {"5", "05"}) {
    SCOPED_TRACE(typed);
    OpenPick(3);
    TypePoints(typed);
    PressInPoints(vb::vbKeyReturn);
    EXPECT_FALSE(w.LstPic.Visible());
    EXPECT_EQ(Cell(3, Amy), odd);
    EXPECT_EQ(w.WeekDirty(), 0);
    EXPECT_FALSE(w.UndoItemsShown());
  }
}

TEST_F(PickEditorTest, ANewValueIsWrittenPaddedAndMarksTheWeekChanged) {
  w.FlexGrid.SetTextMatrix(3, Amy, OddlyPaddedPick);
  OpenPick(3);
  TypePoints("3");
  PressInPoints(vb::vbKeyReturn);
  EXPECT_EQ(Cell(3, Amy), EditorPick("Bears", "3"));
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
}

// Row 3 is Bears at Lions. Only a pick matching the winner's team turns CorrectPickColor and
// scores 1 team for 1 point. A wrong pick, no winner or a drawn game leaves the default colour and
// the placeholder.
TEST_F(PickEditorTest, ThePickIsColouredByItsGamesWinnerAndTheTotalsFollow) {
  const CellFit fit = ColumnFit(w, WinnerColumn);
  struct Case {
    std::string Winner;
    int Key;  // Up chooses the visitor, Down the home team
    vb::Color Color;
    std::string Week;
  } cases[] = {
      {"Bears", vb::vbKeyUp, CorrectPickColor, WeekScore(1, 1)},
      {WinnerText("Lions", "21 - 14", fit), vb::vbKeyDown, CorrectPickColor, WeekScore(1, 1)},
      {"Bears", vb::vbKeyDown, DefaultForeColor, std::string(WeekScorePlaceholder)},
      {"", vb::vbKeyUp, DefaultForeColor, std::string(WeekScorePlaceholder)},
      {TieWinnerText("17 - 17", fit), vb::vbKeyUp, DefaultForeColor, std::string(WeekScorePlaceholder)},
  };
  SetPlayerColumn(Amy, "Amy", {""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Winner + (c.Key == vb::vbKeyUp ? " / Bears" : " / Lions"));
    // The cell is emptied each time, so every case commits a new pick of 1 rather than an
    // unchanged one.
    w.FlexGrid.SetTextMatrix(3, Amy, "");
    w.FlexGrid.SetTextMatrix(3, WinnerColumn, c.Winner);
    OpenPick(3);
    PressInPoints(c.Key);
    TypePoints("1");
    PressInPoints(vb::vbKeyReturn);
    EXPECT_EQ(ForeColor(3, Amy), c.Color);
    EXPECT_EQ(Cell(WeekScoreRow, Amy), c.Week);
  }
}

TEST_F(PickEditorTest, EnterStepsDownFromRowNineteenToTheTieBreakerRow) {
  // With 17 games the game rows run from 3 to 19. Enter from row 19 then lands on row 20, the
  // tie-breaker row.
  LayMoreGames(17);
  SetPlayerColumn(Amy, "Amy", {""});
  for (int row : {5, 19}) {
    SCOPED_TRACE(row);
    OpenPick(row);
    PressInPoints(vb::vbKeyReturn);
    EXPECT_FALSE(w.LstPic.Visible());
    EXPECT_EQ(w.FlexGrid.Row(), row + 1);
    EXPECT_EQ(w.FlexGrid.Col(), Amy);
    EXPECT_EQ(w.EditRow, row + 1);
    EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
  }
}

TEST_F(PickEditorTest, AnEmptyPointsBoxWritesAZeroPointPick) {
  OpenPick(5);
  // Backspace clears the proposed value, which starts wholly selected.
  PressInPoints(vb::vbKeyBack);
  ASSERT_EQ(w.TxtPts.Text(), "");
  PressInPoints(vb::vbKeyReturn);
  EXPECT_EQ(Cell(5, Amy), EditorPick("Saints", "0"));
}

TEST_F(PickEditorTest, OnlyDigitsStayInThePointsBox) {
  OpenPick(5);
  // Text set into the box that is not all digits leaves it empty.
  for (const char* pasted : {"-5", ".5", "1e1", "+3"}) {
    w.TxtPts.SetText(pasted);
    EXPECT_EQ(w.TxtPts.Text(), "") << pasted;
  }
  for (int searchKey : {int{'B'}, int{'z'}, int{'X'}}) {
    int key = searchKey;
    // These letters are consumed (the key is set to 0) and the editor stays open.
    w.TxtPts_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(w.LstPic.Visible()) << "a search key commits nothing";
  }
  TypePoints("3");
  EXPECT_EQ(w.TxtPts.Text(), "3");
  TypePoints("a");
  EXPECT_FALSE(w.LstPic.Visible()) << "any other character commits";
  EXPECT_EQ(Cell(5, Amy), EditorPick("Saints", "3"));
  EXPECT_EQ(w.FlexGrid.Row(), 5) << "only Enter steps down";
}

// Choosing Rams and pressing on the list commits it with the proposed 1. The cursor does not move.
TEST_F(PickEditorTest, APressOnTheListCommitsTheTeamItChose) {
  OpenPick(5);
  w.LstPic.SetListIndex(0);
  ASSERT_TRUE(vb::UserMouseDown(w.LstPic, vb::vbLeftButton));
  EXPECT_FALSE(w.LstPic.Visible());
  EXPECT_EQ(Cell(5, Amy), EditorPick("Rams", "1"));
  EXPECT_EQ(w.FlexGrid.Row(), 5);
}

TEST_F(PickEditorTest, WithoutAChosenTeamThePressCommitsNothing) {
  w.FlexGrid.SetTextMatrix(5, WinnerColumn, TieWinnerText("17 - 17", ColumnFit(w, WinnerColumn)));
  OpenPick(5);
  ASSERT_EQ(w.LstPic.ListIndex(), -1) << "a drawn game chooses neither team";
  vb::UserMouseDown(w.LstPic, vb::vbLeftButton);
  EXPECT_TRUE(w.LstPic.Visible());
  EXPECT_EQ(Cell(5, Amy), "");
}

// ---- The points box's keys ----

TEST_F(PickEditorTest, UpAndDownChooseTheTeam) {
  OpenPick(5);
  PressInPoints(vb::vbKeyUp);
  EXPECT_EQ(w.LstPic.ListIndex(), 0);
  PressInPoints(vb::vbKeyDown);
  EXPECT_EQ(w.LstPic.ListIndex(), 1);
  EXPECT_TRUE(w.LstPic.Visible());
}

// With 5 games, Bears:2 and Jets:4 leave 1, 3 and 5 free. Right from 5 wraps to 1, and Left from 1
// wraps to 5.
TEST_F(PickEditorTest, LeftAndRightStepThroughTheFreeValuesWrappingRound) {
  struct Case {
    const char* Name;
    std::vector<std::string> Picks;  // Amy's column
    int Row;
    const char* Typed;  // over the proposed value; "" keeps it
    int Key;
    const char* After;
  } cases[] = {
      {"RightFromTheHighest", {"Bears:2", "Jets:4"}, 5, "5", vb::vbKeyRight, "1"},
      {"LeftFromTheLowest", {"Bears:2", "Jets:4"}, 5, "1", vb::vbKeyLeft, "5"},
      {"RightFromAValueNotFree", {"Bears:2", "Jets:4"}, 5, "4", vb::vbKeyRight, "3"},
      {"LeftFromAValueNotFree", {"Bears:2", "Jets:4"}, 5, "4", vb::vbKeyLeft, "5"},
      {"RightWithNoValueChosen", {"Bears:2", "Jets:4", "", "Colts:9"}, 6, "", vb::vbKeyRight, "1"},
      {"LeftWithNoValueChosen", {"Bears:2", "Jets:4", "", "Colts:9"}, 6, "", vb::vbKeyLeft, "5"},
      {"RightWithOneValueFree", {"Bears:1", "Jets:2", "Rams:3", "Colts:4"}, 7, "", vb::vbKeyRight, "5"},
      {"LeftWithOneValueFree", {"Bears:1", "Jets:2", "Rams:3", "Colts:4"}, 7, "", vb::vbKeyLeft, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The previous case's editor is closed first. Amy's column is then cleared and laid again, so
    // no values carry over between cases.
    HideEditors(w);
    for (int row = FirstGameRow; row <= LastGameRow; ++row) w.FlexGrid.SetTextMatrix(row, Amy, "");
    SetPlayerColumn(Amy, "Amy", c.Picks);
    OpenPick(c.Row);
    if (*c.Typed) TypePoints(c.Typed);
    PressInPoints(c.Key);
    EXPECT_EQ(w.TxtPts.Text(), c.After);
    EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
    EXPECT_TRUE(PointsWhollySelected());
  }
}

TEST_F(PickEditorTest, WithNoValueFreeLeftAndRightAreLeftToTheBox) {
  // The fifth value went to a pick whose game has gone.
  SetPlayerColumn(Amy, "Amy", {"Bears:1", "Jets:2", "Rams:3", "Colts:4", "", "Sharks:5"});
  OpenPick(7);
  ASSERT_TRUE(FreeValues().empty());
  ASSERT_EQ(w.TxtPts.Text(), "");
  for (int key : {vb::vbKeyRight, vb::vbKeyLeft}) {
    int code = key;
    w.TxtPts_KeyDown(code, 0);
    // The key code comes back unchanged, so the box gets the key, and no value is put in.
    EXPECT_EQ(code, key);
    EXPECT_EQ(w.TxtPts.Text(), "");
  }
}

TEST_F(PickEditorTest, EscAndF1DoNothingInThePointsBox) {
  OpenPick(5);
  for (int key : {vb::vbKeyEscape, vb::vbKeyF1}) {
    int code = key;
    w.TxtPts_KeyDown(code, 0);
    EXPECT_TRUE(w.LstPic.Visible());
    // 1 is the value proposed on opening row 5, so the text is the same before and after each key.
    EXPECT_EQ(w.TxtPts.Text(), "1");
  }
}

}  // namespace
}  // namespace vd::test
