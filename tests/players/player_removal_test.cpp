// One player leaving the shown week through the player menu, the R key and the Players menu's Remove list: the
// columns left behind, the questions of the option Prompt, the picks files window, and the season deletion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/window/menu_design.h"
#include "app/window/options_window.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "store/week_store.h"
#include "tests/players/support/players_fixture.h"

namespace vd::test {
namespace {

// The week question's flags: Yes and No buttons, the question icon, and No as the default button,
// so pressing Enter keeps the player.
constexpr int YesNoQuestion = vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2;

// Adds helpers that stock the shown week with numbered players and remove one by each of the three
// routes the tests compare.
class PlayerRemoval : public PlayersTest {
protected:
  // So many players of the week, "P01" and on, in name order; the grid shows them from column 3.
  void StoreWeekPlayers(int count) {
    // Each player is stored with the flag set, so LoadShownWeek puts all of them in the week and
    // in the grid.
    std::vector<SeasonPlayer> players;
    for (int i = 1; i <= count; ++i) players.push_back({Numbered(i), true});
    StorePlayers(players);
    LoadShownWeek();
  }
  // Numbers below 10 get a zero, so name order matches number order: 9 gives "P09", which sorts
  // before "P10".
  static std::string Numbered(int i) { return std::string(i < 10 ? "P0" : "P") + std::to_string(i); }
  // With Prompt unchecked a removal asks nothing and leaves the season's player list alone.
  void SetPrompt(bool on) { w.options().Box(OptionBox::Prompt).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }
  // The player menu opened over the column's header and Remove chosen; the questions expected come after it.
  void RemoveThroughPopup(int col, const std::function<void()>& questions = {}) {
    // The popup opens inside UserMouseDown, so its expected item and the questions after it must
    // be registered before the click.
    host.ExpectPopupMenu("Remove " + w.FlexGrid.TextMatrix(HeaderRow, col));
    if (questions) questions();
    w.FlexGrid.UserMouseDown(HeaderRow, col, vb::vbLeftButton, 0);
  }
  // Players > Remove > the player.
  void RemoveThroughMenu(const std::string& name) {
    // Opening the Players menu first rebuilds the Remove list from the week, so the captions
    // searched below are current.
    w.MnuAllPlayers.RaiseClick();
    for (vb::Menu* item : w.MnuPlayerRem.Members())
      if (item->Caption() == name) return w.MnuPlayerRem_Click(item->Index());
    // The test goes on after this failure, so its later expectations report what the grid holds.
    ADD_FAILURE() << name << " is not in the Remove list";
  }
  // Named(1, 5, 3) gives P01, P02, P04, P05; a skip of 0 drops nobody, since every call here
  // starts from 1.
  std::vector<std::string> Named(int from, int to, int skip = 0) const {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
      if (i != skip) names.push_back(Numbered(i));
    return names;
  }
  // Left empty, so it equals a blank header in the expected lists.
  const std::string f;
};

// Players is how many the week starts with, Popup picks the popup over the Players menu, and
// ColumnsAfter is the grid's column count after P03 leaves.
struct ColumnsCase {
  int Players;
  bool Popup;
  int ColumnsAfter;
};

class RemovalColumns : public PlayerRemoval, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(RemovalColumns, LeaveTheEmptiedColumnBehindTheNamedOnesOrGiveItUp) {
  const ColumnsCase& c = GetParam();
  SetPrompt(false);
  StoreWeekPlayers(c.Players);
  // The grid keeps at least MinGridColumns: 9 players need 9 + 3 = 12 columns, while 7 need 10,
  // the minimum.
  ASSERT_EQ(w.FlexGrid.Cols(), std::max(MinGridColumns, c.Players + FirstPlayerColumn));
  // Column 5 shows P03, since P01 is in column 3, so both routes remove the same player.
  if (c.Popup) RemoveThroughPopup(5);
  else RemoveThroughMenu("P03");
  EXPECT_EQ(w.FlexGrid.Cols(), c.ColumnsAfter);
  std::vector<std::string> expected = Named(1, c.Players, 3);
  // The expected headers are padded with blanks to the column count: 9 players by popup keep 12
  // columns, so 8 names and 1 blank.
  expected.resize(c.ColumnsAfter - FirstPlayerColumn, f);
  EXPECT_EQ(Headers(), expected) << "the named columns keep their order";
  EXPECT_EQ(WeekPlayers(), Named(1, c.Players, 3));
  EXPECT_EQ(w.CmbPlayers.Text(), "P02") << "the item before him";
  // Four fields that aren't players, plus one for each player left: 9 players leave 12 fields.
  EXPECT_EQ(FieldNames(ShownTable).size(), static_cast<std::size_t>(4 + c.Players - 1));
  EXPECT_EQ(Totals("P03", "Current").ToText(), "Off");
  EXPECT_EQ(Players().size(), static_cast<std::size_t>(c.Players)) << "nobody leaves the season without Prompt";
  EXPECT_TRUE(w.FlexGrid.Redraw());
  // Every column from the first one past the remaining players must be blank in all rows, not only
  // the header.
  for (int col = FirstPlayerColumn + c.Players - 1; col < w.FlexGrid.Cols(); ++col)
    for (int r = HeaderRow; r < GridRows; ++r) EXPECT_EQ(w.FlexGrid.TextMatrix(r, col), "") << "the emptied column";
}

// 12 columns: the popup keeps the emptied one last, the Players menu gives it up; 10 columns stay; above 15 the
// walk gives it up either way.
INSTANTIATE_TEST_SUITE_P(Grids, RemovalColumns,
                         ::testing::Values(ColumnsCase{9, true, 12}, ColumnsCase{9, false, 11},
                                           ColumnsCase{7, true, 10}, ColumnsCase{7, false, 10},
                                           ColumnsCase{17, true, 19}, ColumnsCase{17, false, 19}));

// With 22 players, column n shows P(n-2), so column 23 is P21 and column 24 is P22.
TEST_F(PlayerRemoval, AColumnBeyondTheWalkStaysInPlaceEmptied) {
  SetPrompt(false);
  StoreWeekPlayers(22);
  ASSERT_EQ(w.FlexGrid.Cols(), 25);
  // The R key acts on the current cell's column, so the cursor is put on P21's header first.
  MoveQuietly(HeaderRow, 23);
  w.FlexGrid.UserKeyDown('R', 0);
  EXPECT_EQ(w.FlexGrid.Cols(), 25);
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 23), "");
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 24), "P22");
}

TEST_F(PlayerRemoval, TheFirstPlayerLeavesTheNewFirstSelected) {
  SetPrompt(false);
  StoreWeekPlayers(3);
  // No item comes before the first player, so the combo moves to the new first player instead.
  RemoveThroughPopup(FirstPlayerColumn);
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"P02", "P03"}));
  EXPECT_EQ(w.CmbPlayers.Text(), "P02");
}

TEST_F(PlayerRemoval, TheRKeyOnHisNameRemovesHimAsThePopupDoes) {
  SetPrompt(false);
  StoreWeekPlayers(3);
  MoveQuietly(HeaderRow, 4);
  w.FlexGrid.UserKeyDown('R', 0);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"P01", "P03", f, f, f, f, f}));
  // The edit column stays where the removed player was.
  EXPECT_EQ(w.EditCol, 4);
}

// Prompt is left on here, so each step asks before it changes anything.
TEST_F(PlayerRemoval, WithPromptEachNoKeepsWhatItAsksAbout) {
  StorePlayers({{"Ann", true, 5, 40, "5 --- YTD --- 40", 2, 5, 40}, {"Bob", true}});
  AddField("Week1", "Ann");
  MarkShownWeekSaved();
  LoadShownWeek();
  // No to the week's question: nothing changes.
  RemoveThroughPopup(FirstPlayerColumn, [&] {
    host.ExpectMsgBox("Remove ANN from the current week?\n\nNote: Player information is automatically saved.",
                      vb::vbNo, "Vandreth");
  });
  host.Verify();
  // The week question has to be asked with No as its default.
  EXPECT_EQ(host.MsgBoxFlags().back(), YesNoQuestion);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Ann", "Bob", f, f, f, f, f}));
  EXPECT_EQ(Totals("Ann", "Current").ToText(), "On");
  // Yes, then No to the season's: he leaves the week with his week backed out, and stays in the season.
  RemoveThroughPopup(FirstPlayerColumn, [&] {
    // The full question was checked above; this expected text is its opening only.
    host.ExpectMsgBox("Remove ANN from the current week?", vb::vbYes);
    host.ExpectMsgBox("Do you want to delete ANN from the current season?", vb::vbNo);
  });
  host.Verify();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Bob", f, f, f, f, f, f}));
  // His totals lose the shown week: YTDT falls to 0 and Wks to 1.
  EXPECT_EQ(Totals("Ann", "YTDT").ToInteger(), 0);
  EXPECT_EQ(Totals("Ann", "Wks").ToInteger(), 1);
  EXPECT_EQ(Totals("Ann", WeekTeams()).ToInteger(), -1);
  // Only the shown week's field goes; Week1 keeps its four fields plus his.
  EXPECT_EQ(FieldNames("Week1").size(), 5u) << "his earlier week keeps him";
}

TEST_F(PlayerRemoval, WithPromptYesToBothDeletesHimFromTheSeason) {
  StorePlayers({{"Ann", true}, {"Bob", true}});
  AddField("Week1", "Ann");
  AddField("Week3", "Bob");
  LoadShownWeek();
  host.ExpectMsgBox("Remove ANN from the current week?", vb::vbYes);
  host.ExpectMsgBox("Do you want to delete ANN from the current season?", vb::vbYes);
  RemoveThroughMenu("Ann");
  EXPECT_EQ(Players(), std::vector<std::string>{"Bob"});
  // Yes to the season question takes his field out of every week table, not only the shown one.
  for (const char* table : {"Week1", "Week2", "Week3"}) {
    SCOPED_TRACE(table);
    for (const std::string& field : FieldNames(table)) EXPECT_NE(field, "Ann");
  }
  // Week3 keeps its four fields plus Bob's.
  EXPECT_EQ(FieldNames("Week3").size(), 5u);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Bob", f, f, f, f, f, f}));
}

TEST_F(PlayerRemoval, AFailingSeasonDeletionStillTakesHimOutOfTheGridAsOutOfTheWeek) {
  StorePlayers({{"Ann", true}, {"Bob", true}});
  AddField("Week1", "Ann");
  LoadShownWeek();
  // The failure is set up only once the season question is answered, so the week removal before it
  // succeeds and only the deletion fails.
  host.WhenMsgBoxAnswered = [&](const std::string& prompt) {
    // rfind with position 0 tests whether the prompt starts with that text.
    if (prompt.rfind("Do you want to delete", 0) == 0) Season().FailRebuildStatement(1);
  };
  host.ExpectMsgBox("Remove ANN from the current week?", vb::vbYes);
  host.ExpectMsgBox("Do you want to delete ANN from the current season?", vb::vbYes);
  // The expected text stops at the parenthesis, so any error number matches.
  host.ExpectMsgBox("Vandreth has encountered an error. (", vb::vbOK);
  RemoveThroughMenu("Ann");
  host.Verify();
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann", "Bob"})) << "the season as it was";
  EXPECT_EQ(FieldNames("Week1").size(), 5u);
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Bob", f, f, f, f, f, f}));
  EXPECT_EQ(WeekPlayers(), std::vector<std::string>{"Bob"});
  // Marking the week dirty and saving it checks that the week table and the grid agree; the dirty
  // count falls to 0 only after the save.
  w.SetWeekDirty(1);
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(w.WeekDirty(), 0) << "the week saves as the grid shows it";
}

TEST_F(PlayerRemoval, AListedNameWithoutAColumnDoesNothingAtAll) {
  StorePlayers({{"Ann", true}, {"Bob", true}});
  LoadShownWeek();
  w.MnuAllPlayers.RaiseClick();
  // Index 0 is "All &Players" and index 1 is the separator, so the names start at index 2.
  ASSERT_EQ(w.MnuPlayerRem(2).Caption(), "Ann");
  // With the header renamed, no column holds Ann, though the list still offers her.
  w.FlexGrid.SetTextMatrix(HeaderRow, FirstPlayerColumn, "Someone");
  MoveQuietly(FirstGameRow, 4);
  w.MnuPlayerRem_Click(2);  // no question: Prompt is on and would ask
  EXPECT_EQ(Totals("Ann", "Current").ToText(), "On");
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Someone", "Bob", f, f, f, f, f}));
  // The cursor column is left where it was, too.
  EXPECT_EQ(w.FlexGrid.Col(), 4);
  // The separator and an index past the list are also ignored, and Bob stays in the week.
  w.MnuPlayerRem_Click(1);
  w.MnuPlayerRem_Click(9);
  EXPECT_EQ(Totals("Bob", "Current").ToText(), "On");
}

class PlayerRemovalPicksWindow : public PlayerRemoval {
protected:
  void OpenPicksWindow() {
    // PlayerPicksItem opens the picks files window, which the removals below must close or update.
    ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(PlayerPicksItem)));
    ASSERT_TRUE(w.picks().WindowShown());
  }
  // Valid only while the window is shown.
  FrmFile& Picks() const { return *w.picks().Window(); }
};

TEST_F(PlayerRemovalPicksWindow, PromptClosesItBeforeTheQuestionEvenForNo) {
  StoreWeekPlayers(3);
  OpenPicksWindow();
  bool shownAtQuestion = true;
  // Records whether the window was still open at the moment the question was answered.
  host.WhenMsgBoxAnswered = [&](const std::string&) { shownAtQuestion = w.picks().WindowShown(); };
  RemoveThroughPopup(4, [&] { host.ExpectMsgBox("Remove P02 from the current week?", vb::vbNo); });
  EXPECT_FALSE(shownAtQuestion);
  EXPECT_FALSE(w.picks().WindowShown());
}

TEST_F(PlayerRemovalPicksWindow, WithoutPromptItLosesThePlayerOrClosesForTheLastOne) {
  SetPrompt(false);
  StoreWeekPlayers(2);
  OpenPicksWindow();
  // Enabled by hand, so the test can check that removing a player disables it again.
  Picks().CmdFile(GetPicksButton).SetEnabled(true);
  RemoveThroughMenu("P01");
  ASSERT_TRUE(w.picks().WindowShown());
  // P02 is the fourth entry; the three before it aren't player names.
  ASSERT_EQ(Picks().CmbPlayers.ListCount(), 4);
  EXPECT_EQ(Picks().CmbPlayers.List(3), "P02");
  EXPECT_EQ(Picks().CmbPlayers.ListIndex(), 0);
  EXPECT_FALSE(Picks().CmdFile(GetPicksButton).Enabled());
  RemoveThroughMenu("P02");
  // Removing the last player closes the window instead of updating it.
  EXPECT_FALSE(w.picks().WindowShown()) << "its chooser listed one player";
}

}  // namespace
}  // namespace vd::test
