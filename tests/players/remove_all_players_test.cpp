// Players > Remove > All Players: the week emptied and backed out of every player's totals, the season deletion on
// large and small seasons, and failures that leave the season as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/players/support/players_fixture.h"

namespace vd::test {
namespace {

// Fixture for Players > Remove > All Players: it drives the menu choice and queues, in order, the
// message boxes and answers the host is to see, which host.Verify then checks.
class RemoveAll : public PlayersTest {
protected:
  // Checked or unchecked Prompt option; the unsaved-week test shows that unchecked lets the
  // removal run with no message box at all.
  void SetPrompt(bool on) { w.options().Box(OptionBox::Prompt).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }
  // The Players menu is clicked first, and then item 0 of the remove menu is chosen, as a user
  // would.
  void ChooseRemoveAll() {
    w.MnuAllPlayers.RaiseClick();
    w.MnuPlayerRem_Click(0);
  }
  void ExpectWeekQuestion(int answer) {
    host.ExpectMsgBox("Remove all players from the current week?\n\nNote: Player information is automatically saved.",
                      answer, "Vandreth");
  }
  // The warning box is expected only after a Yes to the first season question, so a No queues
  // exactly one box and the second answer is unused.
  void ExpectSeasonQuestions(int first, int second = vb::vbNo) {
    host.ExpectMsgBox(
        "Do you want to delete all players from the current season?\n\nNote: Player information is automatically "
        "saved.",
        first, "Vandreth");
    if (first == vb::vbYes)
      host.ExpectMsgBox("Warning: This will delete all players from the current season.\n\nNote: Player information "
                        "is automatically saved.\n\nDo you want to continue?",
                        second, "Vandreth");
  }
  // Players "S01" and on with rows only, outside the week.
  void StoreSeasonRows(int count) {
    Season().BeginTrans();
    for (int i = 1; i <= count; ++i) AddPlayerRow((i < 10 ? "S0" : "S") + std::to_string(i), "Off");
    Season().CommitTrans();
  }
  // An emptied week: the grid is back to MinGridColumns, every header and game cell of the player
  // columns is blank, and the players combo holds no names.
  void ExpectEmptyGrid() {
    EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
    for (int c = FirstPlayerColumn; c < MinGridColumns; ++c)
      for (int r = HeaderRow; r < GridRows; ++r) EXPECT_EQ(w.FlexGrid.TextMatrix(r, c), "") << r << ", " << c;
    EXPECT_EQ(w.CmbPlayers.ListCount(), 0);
  }
  // The four fields a week table keeps once it has no player fields.
  const std::vector<std::string> fixedFields = {"Row", "Visitor", "Home", "Winner"};
};

// The saved week's results are taken out of each player's totals. Ann had 5 teams and 40 points
// this week out of 5 and 40, over 2 weeks: this gives 0, 0, 1 week and the bare "YTD" text. Bob
// gives 3-1=2, 12-2=10 and 1-1=0 weeks. Cid is not in the week, so nothing of his changes.
TEST_F(RemoveAll, InASavedWeekBacksTheWeekOutOfEveryPlayersTotals) {
  StorePlayers({{"Ann", true, 5, 40, "5 --- YTD --- 40", 2, 5, 40},
                {"Bob", true, 3, 12, "3 --- YTD --- 12", 1, 1, 2},
                {"Cid", false, 7, 50, "7 --- YTD --- 50", 3}});
  MarkShownWeekSaved();
  LoadShownWeek();
  // Ann's tie-breaker for week 2 is given a value, so the test can check that it is reset to
  // NoTieBreaker.
  Season().Execute("UPDATE WeekTotals SET [2] = 4.5 WHERE Player = 'Ann';");
  ExpectWeekQuestion(vb::vbYes);
  ExpectSeasonQuestions(vb::vbNo);
  ChooseRemoveAll();
  host.Verify();
  // The first question is a Yes/No question with No as the default button.
  EXPECT_EQ(host.MsgBoxFlags().front(), vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2);
  ExpectEmptyGrid();
  EXPECT_EQ(FieldNames(ShownTable), fixedFields);
  EXPECT_EQ(Players("Current = 'On'"), std::vector<std::string>{});
  const struct {
    const char* Name;
    int YtdTeams, YtdPoints, Weeks;
    const char* YtdColumn;
  } expected[] = {{"Ann", 0, 0, 1, "YTD"}, {"Bob", 2, 10, 0, nullptr}, {"Cid", 7, 50, 3, "7 --- YTD --- 50"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(Totals(e.Name, "YTDT").ToInteger(), e.YtdTeams);
    EXPECT_EQ(Totals(e.Name, "YTDP").ToInteger(), e.YtdPoints);
    EXPECT_EQ(Totals(e.Name, "Wks").ToInteger(), e.Weeks);
    if (e.YtdColumn) {
      EXPECT_EQ(Totals(e.Name, "YTDCol").ToText(), e.YtdColumn);
    }
  }
  // Bob's rebuilt YTD text is only checked for "YTD", not for its exact form.
  EXPECT_NE(Totals("Bob", "YTDCol").ToText().find("YTD"), std::string::npos);
  EXPECT_EQ(Totals("Ann", WeekTeams()).ToInteger(), -1);
  EXPECT_EQ(Totals("Ann", WeekPoints()).ToInteger(), -1);
  EXPECT_EQ(Totals("Ann", "2").ToDouble(), NoTieBreaker);
  EXPECT_EQ(Players().size(), 3u) << "No to the season question keeps them";
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// The week is not marked saved, so the week played stays counted (Wks stays 2), though the 5 teams
// still come off YTDT. With Prompt off, no message box is queued.
TEST_F(RemoveAll, InAnUnsavedWeekLeavesTheWeeksPlayedAndWithoutPromptAsksNothing) {
  SetPrompt(false);
  StorePlayers({{"Ann", true, 5, 40, "5 --- YTD --- 40", 2, 5, 40}});
  LoadShownWeek();
  ChooseRemoveAll();
  ExpectEmptyGrid();
  EXPECT_EQ(Totals("Ann", "Wks").ToInteger(), 2);
  EXPECT_EQ(Totals("Ann", "YTDT").ToInteger(), 0);
  EXPECT_EQ(Totals("Ann", "Current").ToText(), "Off");
  EXPECT_EQ(Players(), std::vector<std::string>{"Ann"});
}

// No leaves the header, the week table's six fields (four fixed, plus Ann and Bob) and both
// players On.
TEST_F(RemoveAll, NoToTheWeekQuestionChangesNothing) {
  StorePlayers({{"Ann", true}, {"Bob", true}});
  LoadShownWeek();
  ExpectWeekQuestion(vb::vbNo);
  ChooseRemoveAll();
  EXPECT_EQ(Headers().front(), "Ann");
  EXPECT_EQ(FieldNames(ShownTable).size(), 6u);
  EXPECT_EQ(Players("Current = 'On'"), (std::vector<std::string>{"Ann", "Bob"}));
}

// Ann and Rows-1 stored rows make exactly Rows rows. At 34 the emptied WeekTotals keeps its field
// order. At 35 it is remade with the fields in the listed order and keeps an index. Either way
// each week table is left with only the fixed fields.
TEST_F(RemoveAll, DeletingTheSeasonsPlayersRemakesALargeWeekTotalsInItsOwnOrder) {
  const struct {
    int Rows;
    std::vector<std::string> Fields;
  } cases[] = {
      {34, FieldNames("WeekTotals")},
      {35, {"Player", "Week 1T", "Week 1P", "Week 2T", "Week 2P", "Week 3T", "Week 3P", "YTDT", "YTDP", "YTDCol",
            "Current", "Wks", "1", "2", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rows);
    // Each case starts from an empty WeekTotals.
    Season().Execute("DELETE FROM WeekTotals;");
    StorePlayers({{"Ann", true}});
    AddField("Week1", "Ann");
    StoreSeasonRows(c.Rows - 1);
    LoadShownWeek();
    ExpectWeekQuestion(vb::vbYes);
    ExpectSeasonQuestions(vb::vbYes, vb::vbYes);
    ChooseRemoveAll();
    host.Verify();
    // The last box is the warning: Yes/No with an exclamation mark and No as the default.
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNo + vb::vbExclamation + vb::vbDefaultButton2);
    EXPECT_EQ(RecordCount("WeekTotals"), 0);
    EXPECT_EQ(FieldNames("WeekTotals"), c.Fields);
    EXPECT_TRUE(HasIndex(Season(), "WeekTotals"));
    for (const char* table : {"Week1", "Week2", "Week3"}) EXPECT_EQ(FieldNames(table), fixedFields) << table;
    // Week1 loses Ann's field but keeps its GridRows records.
    EXPECT_EQ(RecordCount("Week1"), GridRows);
    ExpectEmptyGrid();
  }
  // The remade table takes a new player with its defaults.
  AddPlayerRow("Dee", "On");
  // Dee is added after the 35-row case, so these defaults come from the remade table.
  EXPECT_EQ(Totals("Dee", "Week 3P").ToInteger(), -1);
  EXPECT_EQ(Totals("Dee", "3").ToDouble(), NoTieBreaker);
  EXPECT_EQ(Totals("Dee", "YTDCol").ToText(), "YTD");
}

// The season's first rebuild statement fails after the week question is answered Yes. The error
// box shows, and then the headers, the combo, Week2's six fields, the On flags and Ann's totals
// are all as they were before the choice.
TEST_F(RemoveAll, AFailureInTheWeekLeavesTheSeasonTheGridAndTheWindowAsTheyWere) {
  StorePlayers({{"Ann", true, 5, 40, "5 --- YTD --- 40", 2, 5, 40}, {"Bob", true}});
  MarkShownWeekSaved();
  LoadShownWeek();
  const std::vector<std::string> headers = Headers();
  ExpectWeekQuestion(vb::vbYes);
  host.ExpectMsgBox("Vandreth has encountered an error. (", vb::vbOK, "Vandreth");
  Season().FailRebuildStatement(1);
  ChooseRemoveAll();
  host.Verify();
  EXPECT_EQ(Headers(), headers);
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(FieldNames(ShownTable).size(), 6u);
  EXPECT_EQ(Players("Current = 'On'"), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(Totals("Ann", "YTDT").ToInteger(), 5);
  EXPECT_EQ(Totals("Ann", "Wks").ToInteger(), 2);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// The failure is set only when the warning box is answered. So the week has already been emptied
// (grid blank, Week2 down to the fixed fields), while the season deletion leaves both players and
// Ann's field in Week1.
TEST_F(RemoveAll, AFailureInTheSeasonDeletionKeepsTheSeasonsPlayers) {
  StorePlayers({{"Ann", true}, {"Bob", true}});
  AddField("Week1", "Ann");
  LoadShownWeek();
  ExpectWeekQuestion(vb::vbYes);
  ExpectSeasonQuestions(vb::vbYes, vb::vbYes);
  host.ExpectMsgBox("Vandreth has encountered an error. (", vb::vbOK, "Vandreth");
  host.WhenMsgBoxAnswered = [&](const std::string& prompt) {
    if (prompt.rfind("Warning", 0) == 0) Season().FailRebuildStatement(1);
  };
  ChooseRemoveAll();
  host.Verify();
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(FieldNames("Week1").size(), 5u);
  EXPECT_EQ(FieldNames(ShownTable), fixedFields) << "the week was emptied before";
  ExpectEmptyGrid();
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
