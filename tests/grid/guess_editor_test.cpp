// The tie-breaker guess editor once it is open: the guess commit, its keys and the standings it re-rates.
#include <gtest/gtest.h>

#include <string>

#include "grid/editor_commits.h"
#include "platform/forms/user_input.h"
#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

// Fixture in which Amy and Bob have columns and WeekTotals rows, and the tie-breaker game's score
// totals 35.
class GuessEditorTest : public GridWeekTest {
protected:
  void SetUp() override {
    GridWeekTest::SetUp();
    SetUpPlayers({"Amy", "Bob"});
    w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, TieBreakerScoreText(21, 14));  // total 35
  }

  // The guess editor must be both shown and focused before any key goes to it.
  void OpenGuess(int col = Amy) {
    ClickCell(TieBreakerRow, col);
    ASSERT_TRUE(w.TxtBreaker.Visible());
    ASSERT_EQ(w.ActiveControl(), &w.TxtBreaker);
  }
  void TypeGuess(const std::string& text) { ASSERT_TRUE(vb::UserType(w.TxtBreaker, text)); }
  void PressInGuess(int key) { ASSERT_TRUE(vb::UserKey(w.TxtBreaker, key)); }
  // True when the selection covers the whole text, starting at 0.
  bool GuessWhollySelected() const {
    return w.TxtBreaker.SelStart() == 0 && w.TxtBreaker.SelLength() == static_cast<int>(w.TxtBreaker.Text().size());
  }
};

TEST_F(GuessEditorTest, LeadingZerosGoInTwoSteps) {
  const std::pair<const char*, const char*> cases[] = {{"007", "7"}, {"070", "70"}, {"00", "0"},  {"0", "0"},
                                                       {"7", "7"},   {"700", "700"}, {"", ""}};
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    OpenGuess();
    // Backspace first clears what the editor opened with, so the typed digits stand alone.
    PressInGuess(vb::vbKeyBack);
    TypeGuess(typed);
    PressInGuess(vb::vbKeyReturn);
    EXPECT_FALSE(w.TxtBreaker.Visible());
    // Leading zeros are dropped down to a single "0"; "00" stores "0", and an empty text stores an
    // empty cell.
    EXPECT_EQ(Cell(TieBreakerRow, Amy), stored);
  }
}

TEST_F(GuessEditorTest, AChangedGuessIsRatedAndStoredAtOnce) {
  OpenGuess();
  TypeGuess("36");
  PressInGuess(vb::vbKeyReturn);
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "36");
  EXPECT_EQ(ForeColor(TieBreakerRow, Amy), CorrectPickColor);
  // A guess of 36 against the total of 35 stores a distance of 1.5 and colours the cell as
  // correct.
  EXPECT_DOUBLE_EQ(StoredDistance("Amy"), 1.5);
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_TRUE(w.FlexGrid.Redraw()) << "the guess commit holds no redraw back";
}

TEST_F(GuessEditorTest, EnterGoesToTheFirstGameRowAndAnUnchangedGuessIsNotRerated) {
  w.FlexGrid.SetTextMatrix(TieBreakerRow, Amy, "42");
  int rerated = 0;
  // CommitEdit is replaced by a counter, so a standings re-rating shows up as a count.
  w.CommitEdit = [&](CommitKind kind) {
    if (kind == CommitKind::TieBreakerStandings) ++rerated;
  };
  OpenGuess();
  ASSERT_EQ(w.TxtBreaker.Text(), "42");
  PressInGuess(vb::vbKeyReturn);
  EXPECT_FALSE(w.TxtBreaker.Visible());
  EXPECT_EQ(rerated, 0);
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.FlexGrid.Col(), Amy);
  EXPECT_EQ(w.EditRow, FirstGameRow);
  // Enter leaves the guess at the first game row in Amy's column and gives the focus back to the
  // grid.
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

TEST_F(GuessEditorTest, EnterMovesARowHighlightToTheFirstGameRow) {
  int movedTo = -1;
  // Only clicks made while the request word is KeyboardMove are counted, so a direct click by the
  // test is not mistaken for the highlight moving.
  w.LblHiLite.On(&vb::Label::Click, [&](int index) {
    if (RequestWordIs(w, KeyboardMove)) movedTo = index;
  });
  w.NeutralOption().SetBackColor(HighlightBackColor);  // a game row is highlighted, the first game row is not
  OpenGuess();
  PressInGuess(vb::vbKeyReturn);
  EXPECT_EQ(movedTo, FirstGameRow);
}

TEST_F(GuessEditorTest, AnEmptiedGuessIsNoGuess) {
  w.FlexGrid.SetTextMatrix(TieBreakerRow, Amy, "42");
  OpenGuess();
  PressInGuess(vb::vbKeyBack);
  PressInGuess(vb::vbKeyReturn);
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "");
  // An emptied guess stores NoTieBreaker rather than a distance.
  EXPECT_DOUBLE_EQ(StoredDistance("Amy"), NoTieBreaker);
}

TEST_F(GuessEditorTest, AnEmptyCellOpenedAndLeftStoresZero) {
  OpenGuess();
  ASSERT_EQ(w.TxtBreaker.Text(), "0");
  ClickCell(4, VisitorColumn);
  EXPECT_FALSE(w.TxtBreaker.Visible());
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "0");
  // The "0" the editor opened with is committed when the editor is left: 35 from the total of 35.
  EXPECT_DOUBLE_EQ(StoredDistance("Amy"), 35);
  EXPECT_EQ(w.FlexGrid.Row(), 4) << "the click goes on";
}

TEST_F(GuessEditorTest, TheArrowsStepByOneAndWrapOnlyAtZeroAndAHundred) {
  struct Case {
    const char* Before;
    int Key;
    const char* After;
  } cases[] = {
      {"0", vb::vbKeyDown, "100"},   {"0", vb::vbKeyLeft, "100"},    {"100", vb::vbKeyUp, "0"},
      {"100", vb::vbKeyRight, "0"},  {"999", vb::vbKeyUp, "1000"},   {"150", vb::vbKeyUp, "151"},
      {"250", vb::vbKeyDown, "249"}, {"", vb::vbKeyUp, "1"},         {"", vb::vbKeyDown, "100"},
      {"42", vb::vbKeyRight, "43"},  {"42", vb::vbKeyLeft, "41"},
  };
  OpenGuess();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Before) + " key " + std::to_string(c.Key));
    // Each case sets the text directly, so the wrap rule alone decides the result: 0 steps down to
    // 100 and 100 up to 0, while 999 goes on to 1000. An empty text counts as 0 going up and wraps
    // going down.
    w.TxtBreaker.SetText(c.Before);
    PressInGuess(c.Key);
    EXPECT_EQ(w.TxtBreaker.Text(), c.After);
    EXPECT_TRUE(w.TxtBreaker.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.TxtBreaker);
    EXPECT_TRUE(GuessWhollySelected());
  }
  PressInGuess(vb::vbKeyReturn);
  // The last case left "41", and Enter commits it.
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "41");
}

TEST_F(GuessEditorTest, SearchKeysAreDiscardedAndOtherKeysCommit) {
  OpenGuess();
  for (int searchKey : {int{'b'}, int{'Z'}, int{'x'}}) {
    int key = searchKey;
    // Each of these characters is zeroed by the handler, so nothing is typed and the editor stays
    // open.
    w.TxtBreaker_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(w.TxtBreaker.Visible());
  }
  for (int key : {vb::vbKeyEscape, vb::vbKeyF1}) {
    int code = key;
    w.TxtBreaker_KeyDown(code, 0);
    // Escape and F1 neither change the text nor close the editor, as the later typing shows.
    EXPECT_EQ(w.TxtBreaker.Text(), "0");
  }
  TypeGuess("5");
  EXPECT_EQ(w.TxtBreaker.Text(), "5");
  // A space commits the guess and closes the editor without stepping to another row.
  TypeGuess(" ");
  EXPECT_FALSE(w.TxtBreaker.Visible());
  EXPECT_EQ(Cell(TieBreakerRow, Amy), "5");
  EXPECT_EQ(w.FlexGrid.Row(), TieBreakerRow) << "only Enter steps down";
}

}  // namespace
}  // namespace vd::test
