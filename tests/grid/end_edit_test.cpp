
/*
 * Tests how an edit in the grid ends: the request and flag words on the window, EndGridEdit
 * closing whichever editor is open, and CommandPreamble run on behalf of each kind of caller. The
 * fixture's CommitEdit records each commit kind and clears the request word, or sets it to Refused
 * when `refuse` is set. A Refused word is what makes a preamble return false and leave the editor
 * open. The tests also cover what the preamble does to the focus, the auto-scroll timer and the
 * sort button, when the row highlight and found-cell mark stay or go, and the keyboard move step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/window/mailbox_words.h"
#include "grid/auto_scroll.h"
#include "grid/command_preamble.h"
#include "grid/end_edit.h"
#include "grid/row_highlight.h"
#include "platform/forms/constants.h"
#include "tests/grid/edit_protocol_fixture.h"

namespace vd {
namespace {

using EndEditTest = test::EditProtocolTest;

// Even with no editor open, ending the edit clears both words and commits nothing.
TEST_F(EndEditTest, WithNothingOpenBothWordsEndEmpty) {
  SetRequestWord(w, DropHighlight);
  SetFlagWord(w, GridClickFlag);
  EndGridEdit(w);
  EXPECT_EQ(RequestWord(w), "");
  EXPECT_EQ(FlagWord(w), "");
  EXPECT_TRUE(commits.empty());
}

// The words are set in a different letter case from the constants, and they still compare equal.
TEST_F(EndEditTest, TheWordsCompareIgnoringCase) {
  SetRequestWord(w, "pickclick");
  EXPECT_TRUE(RequestWordIs(w, DropHighlight));
  SetFlagWord(w, "GRIDCLICK");
  EXPECT_TRUE(FlagWordIs(w, GridClickFlag));
}

// The points box is the open editor, and it commits as kind 1, the same kind the case table gives
// for the points box with its pick list.
TEST_F(EndEditTest, TheLabelClickIsTheEndOfTheEdit) {
  w.TxtPts.SetVisible(true);
  w.Label1(1).RaiseClick();
  EXPECT_TRUE(commits.empty()) << "only index 0 ends the edit";
  w.Label1(0).RaiseClick();
  EXPECT_EQ(commits, std::vector<int>{1});
}

// Each editor reaches its own commit; the first visible one in the fixed order wins.
TEST_F(EndEditTest, TheOpenEditorIsCommittedByItsOwnCommit) {
  // The score pair and the guess do not commit through CommitEdit. They commit through their
  // boxes' DblClick, so they are counted here and their cases expect no commit kinds.
  int scorePair = 0, guess = 0;
  w.TxtScore(0).DblClick = [&] { ++scorePair; };
  w.TxtBreaker.DblClick = [&] {
    EXPECT_EQ(RequestWord(w), "") << "the word is cleared before the guess commit";
    ++guess;
  };
  struct Case {
    std::function<void()> Open;
    std::vector<int> Kinds;
    int ScorePairs, Guesses;
  };
  // Each case gives the editors it opens, the CommitEdit kinds it expects, and the double-click
  // counts. In the last case both the name box and the guess box are open, and only the name's
  // kind 0 runs.
  const Case cases[] = {
      {[&] { w.TxtName.SetVisible(true); }, {0}, 0, 0},
      {[&] { w.LstPic.SetVisible(true), w.TxtPts.SetVisible(true); }, {1}, 0, 0},
      {[&] { w.LstScore.SetVisible(true), w.TxtScore(0).SetVisible(true); }, {2}, 0, 0},
      {[&] { w.TxtScore(0).SetVisible(true), w.TxtScore(1).SetVisible(true); }, {}, 1, 0},
      {[&] { w.TxtBreaker.SetVisible(true); }, {}, 0, 1},
      {[&] { w.TxtName.SetVisible(true), w.TxtBreaker.SetVisible(true); }, {0}, 0, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    commits.clear();
    scorePair = guess = 0;
    cases[i].Open();
    SetRequestWord(w, KeepHighlight);
    ASSERT_TRUE(CommandPreamble(w, Preamble::MenuTitle));
    EXPECT_EQ(commits, cases[i].Kinds);
    EXPECT_EQ(scorePair, cases[i].ScorePairs);
    EXPECT_EQ(guess, cases[i].Guesses);
    EXPECT_EQ(RequestWord(w), "");
    // All the editors end hidden, including one that was open but was not the one committed.
    for (vb::Control* c : std::initializer_list<vb::Control*>{&w.TxtName, &w.LstPic, &w.TxtPts, &w.LstScore,
                                                              &w.TxtScore(0), &w.TxtScore(1), &w.TxtBreaker})
      EXPECT_FALSE(c->Visible()) << c->Name();
  }
}

// With no CommitEdit set, the grid commits the guess itself: "042" is written as "42", the box
// closes and the week is marked changed.
TEST_F(EndEditTest, WithoutAStandInTheGridsOwnCommitsRun) {
  w.CommitEdit = nullptr;
  w.EditCol = 3;
  w.EditRow = TieBreakerRow;
  w.TxtBreaker.SetText("042");
  w.TxtBreaker.SetVisible(true);
  EndGridEdit(w);
  EXPECT_EQ(RequestWord(w), "");
  EXPECT_FALSE(w.TxtBreaker.Visible());
  EXPECT_EQ(w.FlexGrid.TextMatrix(TieBreakerRow, 3), "42");
  EXPECT_EQ(w.WeekDirty(), 1);
}

// The refusing commit refills the points box, focuses it and selects its two characters. Each of
// the four callers then gets false, and the words, editors, sort button, focus and selection all
// stay as they were.
TEST_F(EndEditTest, ARefusedValueKeepsTheEditorOpenAndTheCommandDoesNothing) {
  refuse = true;
  w.CommitEdit = [this](CommitKind kind) {
    commits.push_back(static_cast<int>(kind));
    w.TxtPts.SetText("18");
    w.TxtPts.SetFocus();
    w.TxtPts.SetSelStart(0);
    w.TxtPts.SetSelLength(2);
    SetRequestWord(w, Refused);
  };
  w.LstPic.SetVisible(true);
  w.TxtPts.SetVisible(true);
  w.CmdList(3).SetVisible(true);
  for (Preamble p : {Preamble::MenuTitle, Preamble::WindowClick, Preamble::Toolbar, Preamble::FindBlankPick}) {
    EXPECT_FALSE(CommandPreamble(w, p));
    EXPECT_TRUE(RequestWordIs(w, Refused));
    EXPECT_TRUE(w.TxtPts.Visible());
    EXPECT_TRUE(w.LstPic.Visible());
    EXPECT_TRUE(w.CmdList(3).Visible()) << "nothing is hidden after a refusal";
    EXPECT_EQ(w.ActiveControl(), &w.TxtPts);
    EXPECT_EQ(w.TxtPts.SelLength(), 2);
  }
  EXPECT_EQ(commits.size(), 4u) << "every new attempt commits the still-open editor again";
}

// A refused commit also sets the picks check box back from 1 to 0.
TEST_F(EndEditTest, ARefusedPicksRequestIsWithdrawn) {
  w.CommitEdit = [this](CommitKind) { SetRequestWord(w, Refused); };
  w.TxtName.SetVisible(true);
  w.ChkPicks.SetValue(1);
  EXPECT_FALSE(CommandPreamble(w, Preamble::PicksRequest));
  EXPECT_EQ(w.ChkPicks.Value(), 0);
}

// With OwnDropDown as the word, the totals drop button's preamble returns false before any commit,
// and the points box stays open.
TEST_F(EndEditTest, TheTotalsDropButtonIgnoresItsOwnDropDown) {
  w.TxtPts.SetVisible(true);
  SetRequestWord(w, OwnDropDown);
  EXPECT_FALSE(CommandPreamble(w, Preamble::TotalsDropButton));
  EXPECT_TRUE(commits.empty());
  EXPECT_TRUE(w.TxtPts.Visible());
}

// The preamble's steps by caller: where the focus ends (the week list had it), auto-scroll stopped (or paused, when
// the NeutralOption lost the focus again), the sort button hidden.
TEST_F(EndEditTest, EachCallerRunsItsOwnSteps) {
  // Before each case the week list has the focus, the timer runs at 700 and the sort button
  // CmdList(3) is shown. In the expectations, Paused means the timer is disabled with 700 kept,
  // and Stopped means the interval is cleared to 0.
  enum Focus { WeekList, Neutral, Grid };
  enum Scroll { Runs, Paused, Stopped };
  struct Case {
    Preamble Caller;
    Focus EndsIn;
    Scroll Timer;
    bool HideSort;
  };
  const Case cases[] = {
      {Preamble::WeekListFocus, WeekList, Runs, true},  {Preamble::WindowClick, Grid, Paused, true},
      {Preamble::MenuTitle, Grid, Stopped, true},       {Preamble::Toolbar, Neutral, Runs, false},
      {Preamble::HelpItem, WeekList, Stopped, true},    {Preamble::RowLabel, Neutral, Runs, true},
      {Preamble::ScrollButtons, WeekList, Runs, false}, {Preamble::ModeOptions, WeekList, Runs, true},
      {Preamble::FindBlankPick, Neutral, Runs, true},   {Preamble::TotalsViewFirst, WeekList, Runs, false},
      {Preamble::TotalsViewOther, WeekList, Runs, true}, {Preamble::ListButtons, WeekList, Runs, false},
      {Preamble::PicksRequest, WeekList, Runs, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Caller));
    w.CmbWeek.SetFocus();
    w.Timer1.SetInterval(700);
    w.Timer1.SetEnabled(true);
    w.CmdList(3).SetVisible(true);
    ASSERT_TRUE(CommandPreamble(w, c.Caller));
    // Turns the expected focus into the control that should end up active.
    const vb::Control* expected = c.EndsIn == WeekList ? static_cast<vb::Control*>(&w.CmbWeek)
                                  : c.EndsIn == Neutral ? static_cast<vb::Control*>(&w.OptSelect(2))
                                                        : &w.FlexGrid;
    EXPECT_EQ(w.ActiveControl(), expected);
    EXPECT_EQ(w.Timer1.Enabled(), c.Timer == Runs);
    EXPECT_EQ(w.Timer1.Interval(), c.Timer == Stopped ? 0 : 700);
    EXPECT_EQ(!w.CmdList(3).Visible(), c.HideSort);
    w.Timer1.SetEnabled(false);
  }
}

// With no editor open, the window click leaves the grid focused.
TEST_F(EndEditTest, TheWindowClickEndsWithTheGridFocused) {
  ASSERT_TRUE(CommandPreamble(w, Preamble::WindowClick));
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

// By default, stopping the auto-scroll also focuses the grid. Passing false leaves the focus on
// the week list.
TEST_F(EndEditTest, StoppingTheAutoScrollClearsItsIntervalAndFocusesTheGrid) {
  w.CmbWeek.SetFocus();
  w.Timer1.SetInterval(200);
  w.Timer1.SetEnabled(true);
  StopAutoScroll(w);
  EXPECT_FALSE(w.Timer1.Enabled());
  EXPECT_EQ(w.Timer1.Interval(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);

  w.CmbWeek.SetFocus();
  w.Timer1.SetInterval(200);
  w.Timer1.SetEnabled(true);
  StopAutoScroll(w, false);
  EXPECT_EQ(w.ActiveControl(), &w.CmbWeek);
}

// DropHighlight removes the row highlight, except for a grid click on the highlighted row itself.
TEST_F(EndEditTest, TheHighlightDropsOrStaysByTheWord) {
  // Row 4 is highlighted in every case. The cursor starts on row 4 or row 3, in column 3. Stays
  // tells whether the row label, the grid's state flag and a cell of the row are still highlighted
  // afterwards.
  struct Case {
    std::string_view Word;
    bool GridClick;
    int CursorRow;
    bool Stays;
  };
  const Case cases[] = {
      {DropHighlight, false, 4, false}, {DropHighlight, true, 4, true}, {DropHighlight, true, 3, false},
      {KeepHighlight, false, 3, true},  {"", false, 3, true},
  };
  // In every case the request word ends empty, the cursor is back in column 3 on its starting row,
  // and redraw is on again.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Word) + (c.GridClick ? " grid" : ""));
    HighlightRow(4);
    MoveQuietly(c.CursorRow, 3);
    SetRequestWord(w, c.Word);
    SetFlagWord(w, c.GridClick ? GridClickFlag : "");
    EndGridEdit(w);
    EXPECT_EQ(RequestWord(w), "");
    EXPECT_EQ(w.RowHighlightOn(), c.Stays);
    EXPECT_EQ(w.LblHiLite(4).BackColor() == HighlightBackColor, c.Stays);
    EXPECT_EQ(w.FlexGrid.CellBackColorAt(4, 5) == HighlightBackColor, c.Stays);
    EXPECT_EQ(w.FlexGrid.Row(), c.CursorRow) << "the cursor comes back";
    EXPECT_EQ(w.FlexGrid.Col(), 3);
    EXPECT_TRUE(w.FlexGrid.Redraw());
  }
}

// An edit's end clears the found-cell mark to the body colour on row 5 and to the header colour on
// row 1. While row 7 is highlighted and KeepHighlight is the word, the mark on row 5 is kept.
TEST_F(EndEditTest, TheFoundCellMarkGoesUnlessARowIsHighlighted) {
  MarkFoundCell(5, 4);
  EndGridEdit(w);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(5, 4), GridBackColor);
  MarkFoundCell(1, 4);
  EndGridEdit(w);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(1, 4), HeaderBackColor) << "header rows go back to the header colour";

  HighlightRow(7);
  MarkFoundCell(5, 4);
  SetRequestWord(w, KeepHighlight);
  EndGridEdit(w);
  EXPECT_EQ(w.FlexGrid.CellBackColorAt(5, 4), HighlightBackColor);
}

// Only row 3 in columns 2 and 5 asks for DropHighlight together with the grid-click flag. The
// other cells checked here ask for KeepHighlight with no flag.
TEST_F(EndEditTest, TheGridsRequestDependsOnTheCell) {
  struct Case {
    int Row, Col;
    std::string_view Word;
    bool GridClick;
  };
  const Case cases[] = {{3, 2, DropHighlight, true}, {3, 5, DropHighlight, true}, {3, 0, KeepHighlight, false},
                        {6, 4, KeepHighlight, false}, {0, 3, KeepHighlight, false}, {20, 3, KeepHighlight, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row * 100 + c.Col);
    MoveQuietly(c.Row, c.Col);
    SetGridCellRequest(w);
    EXPECT_TRUE(RequestWordIs(w, c.Word));
    EXPECT_EQ(FlagWordIs(w, GridClickFlag), c.GridClick);
  }
}

// The label click is seen while the request word is "ArrowKey", so the record reads "ArrowKey6".
// Once the step returns, the word is empty again.
TEST_F(EndEditTest, TheKeyboardMoveStepClicksTheRowLabelUnderItsWord) {
  std::string seen;
  w.LblHiLite.On(&vb::Label::Click, [&](int index) { seen = RequestWord(w) + std::to_string(index); });
  KeyboardMoveStep(w, 6);
  EXPECT_EQ(seen, "ArrowKey6");
  EXPECT_EQ(RequestWord(w), "");
}

}  // namespace
}  // namespace vd
