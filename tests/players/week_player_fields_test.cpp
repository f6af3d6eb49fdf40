// The week store's player modes on a real season: a player leaving the week (and the season), all absent players
// joining, one player joining, a player renamed, and the free columns walked behind the named ones.
#include <gtest/gtest.h>

#include "app/window/mailbox_words.h"
#include "app/window/options_window.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "store/season_tables.h"
#include "store/week_store.h"
#include "tests/players/support/players_fixture.h"

namespace vd::test {
namespace {

using namespace vb::dao;

// Fixture for the store's player modes. It adds a header lookup, a field check, the Prompt option
// and a way to lay out headers directly.
class WeekPlayerFields : public PlayersTest {
protected:
  // Returns the first player column whose header matches. On a miss it records a failure and
  // returns FirstPlayerColumn, so the test goes on.
  int ColumnOf(const std::string& name) const {
    for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
      if (w.FlexGrid.TextMatrix(HeaderRow, c) == name) return c;
    ADD_FAILURE() << "no column for " << name;
    return FirstPlayerColumn;
  }
  bool HasField(const std::string& table, const std::string& name) {
    return Season().TableDefs()[table].Fields().Contains(name);
  }
  void SetPrompt(bool on) { w.options().Box(OptionBox::Prompt).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }
  // Headers from column 3, as a test lays them; the grid has as many columns as it needs, at least 10.
  void LayHeaders(const std::vector<std::string>& headers) {
    // The grid never drops below MinGridColumns. Twelve headers give FirstPlayerColumn + 12
    // columns, and four give the minimum.
    SetColumns(std::max(MinGridColumns, FirstPlayerColumn + static_cast<int>(headers.size())));
    for (std::size_t i = 0; i < headers.size(); ++i)
      w.FlexGrid.SetTextMatrix(HeaderRow, FirstPlayerColumn + static_cast<int>(i), headers[i]);
  }
};

// Saved and Weeks/Teams/Points describe Ann's shown week before the drop. Prompt and Answer script
// the season question. The last three fields are her expected YTD teams, YTD points and weeks
// afterwards.
struct DropCase {
  const char* Name;
  bool Saved;
  int Weeks, Teams, Points;
  bool Prompt;
  int Answer;  // 0: no question
  int YtdTeams, YtdPoints, WeeksAfter;
};

// gtest prints a case by its name.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.Name; }

class LeavingTheWeek : public WeekPlayerFields, public ::testing::WithParamInterface<DropCase> {};

// Ann: YTD 12 teams and 90 points, in the shown week (2) with the case's values, in week 1 and in a week table
// beyond the week list (5); Bob in weeks 2 and 3.
TEST_P(LeavingTheWeek, TakesTheWeekOutOfHisTotalsAndMayTakeHimOutOfTheSeason) {
  // Ann's YTD is 12 teams and 90 points, so a week of 5 and 40 leaves 7 and 50. A week of -1 and
  // -1 has no results and leaves 12 and 90.
  const DropCase& c = GetParam();
  StorePlayers({{"Ann", true, 12, 90, "12 --- YTD --- 90", c.Weeks, c.Teams, c.Points}, {"Bob", true}});
  Season().Execute("UPDATE WeekTotals SET [2] = 3.5;");
  AddField("Week1", "Ann");
  AddField("Week3", "Bob");
  // Week 5 is outside the three-week list, yet a season deletion still removes Ann's field there.
  CreateWeekTable(Season(), 5);
  AddField("Week5", "Ann");
  if (c.Saved) MarkShownWeekSaved();
  LoadShownWeek();
  SetPrompt(c.Prompt);
  MoveQuietly(HeaderRow, ColumnOf("Ann"));
  if (c.Answer) host.ExpectMsgBox("Do you want to delete ANN from the current season?", c.Answer, "Vandreth");
  // Redraw is turned off here, so the check below shows the store turns it back on.
  w.FlexGrid.SetRedraw(false);
  // Only the field goes; the grid's column stays for the caller to remove.
  w.store().SaveLoadWeek(SaveLoadMode::DropPlayerFromWeek);
  host.Verify();
  // Yes takes Ann out of WeekTotals and every week table, but leaves Bob's field in Week3.
  if (c.Answer) {
    EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2);
  }
  EXPECT_FALSE(HasField(ShownTable, "Ann"));
  EXPECT_TRUE(w.FlexGrid.Redraw());
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, ColumnOf("Ann")), "Ann") << "the caller removes the column";
  if (c.Answer == vb::vbYes) {
    EXPECT_EQ(Players(), (std::vector<std::string>{"Bob"}));
    for (const char* table : {"Week1", "Week2", "Week3", "Week5"}) EXPECT_FALSE(HasField(table, "Ann")) << table;
    EXPECT_TRUE(HasField("Week3", "Bob"));
    return;
  }
  EXPECT_EQ(Totals("Ann", "Current").ToText(), "Off");
  EXPECT_EQ(Totals("Ann", "YTDT").ToInteger(), c.YtdTeams);
  EXPECT_EQ(Totals("Ann", "YTDP").ToInteger(), c.YtdPoints);
  EXPECT_EQ(Totals("Ann", WeekTeams()).ToInteger(), -1);
  EXPECT_EQ(Totals("Ann", WeekPoints()).ToInteger(), -1);
  EXPECT_EQ(Totals("Ann", "2").ToDouble(), 1000);
  EXPECT_EQ(Totals("Ann", "Wks").ToInteger(), c.WeeksAfter);
  const std::string ytd = Totals("Ann", "YTDCol").ToText();
  // The rebuilt YTD text starts with the teams, ends with the points, and has "- YTD -" between
  // them.
  EXPECT_EQ(ytd.substr(0, ytd.find(' ')), std::to_string(c.YtdTeams)) << ytd;
  EXPECT_TRUE(ytd.ends_with(" " + std::to_string(c.YtdPoints))) << ytd;
  EXPECT_NE(ytd.find("- YTD -"), std::string::npos) << ytd;
  EXPECT_TRUE(HasField("Week1", "Ann")) << "he stays in the season";
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann", "Bob"}));
}

// SavedNoWeeksPlayed shows Wks staying at 0 rather than going below. Unsaved shows the YTD coming
// off while the weeks stay at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTheWeek,
    ::testing::Values(DropCase{"SavedWithResults", true, 3, 5, 40, false, 0, 7, 50, 2},
                      DropCase{"SavedNoWeeksPlayed", true, 0, 5, 40, false, 0, 7, 50, 0},
                      DropCase{"Unsaved", false, 3, 5, 40, false, 0, 7, 50, 3},
                      DropCase{"SavedWithoutResults", true, 3, -1, -1, false, 0, 12, 90, 2},
                      DropCase{"AskedAndKept", true, 3, 5, 40, true, vb::vbNo, 7, 50, 2},
                      DropCase{"AskedAndDeleted", false, 0, -1, -1, true, vb::vbYes, 12, 90, 0}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.Name); });

// Taking 5 and 40 out of 5 and 40 leaves no teams, and the YTD text falls back to the bare "YTD".
TEST_F(WeekPlayerFields, APlayerWhoLostAllHisTeamsKeepsTheBareYtdText) {
  StorePlayers({{"Ann", true, 5, 40, "5 --- YTD --- 40", 1, 5, 40}});
  MarkShownWeekSaved();
  LoadShownWeek();
  SetPrompt(false);
  MoveQuietly(HeaderRow, ColumnOf("Ann"));
  w.store().SaveLoadWeek(SaveLoadMode::DropPlayerFromWeek);
  EXPECT_EQ(Totals("Ann", "YTDCol").ToText(), "YTD");
  EXPECT_EQ(Totals("Ann", "YTDT").ToInteger(), 0);
}

// Four named columns leave three free ones, so Ann, Bob and Carl join by name, though Carl is
// stored first. With five named columns only Ann and Bob fit, and Carl stays Off with no field.
TEST_F(WeekPlayerFields, AbsentPlayersFillTheFreeColumnsByName) {
  struct Case {
    int WeekPlayers;  // named columns before the free ones (the grid has 7 player columns)
    std::vector<std::string> Joined;
  } cases[] = {{4, {"Ann", "Bob", "Carl"}}, {5, {"Ann", "Bob"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.WeekPlayers);
    Season().Execute("DELETE FROM WeekTotals;");
    std::vector<SeasonPlayer> players = {{"Carl"}, {"Ann", false, 3, 20, "3 --- YTD --- 20", 1}, {"Bob"}};
    std::vector<std::string> headers;
    for (int i = 0; i < c.WeekPlayers; ++i) {
      // Header names come from the case, such as P40 to P43, so each case's fields differ.
      headers.push_back("P" + std::to_string(c.WeekPlayers * 10 + i));
      players.push_back({headers.back(), true});
    }
    StorePlayers(players);
    MarkShownWeekSaved();
    LoadShownWeek();
    ASSERT_EQ(w.FlexGrid.Cols(), MinGridColumns);
    w.store().SaveLoadWeek(SaveLoadMode::AddOffPlayers);
    std::vector<std::string> expected = headers;
    expected.insert(expected.end(), c.Joined.begin(), c.Joined.end());
    // Pads the list with blanks, or cuts it, to the seven player columns.
    expected.resize(MinGridColumns - FirstPlayerColumn);
    EXPECT_EQ(Headers(), expected);
    EXPECT_EQ(WeekPlayers(), std::vector<std::string>(expected.begin(), expected.begin() + c.WeekPlayers + c.Joined.size()));
    for (const std::string& name : c.Joined) {
      EXPECT_EQ(Totals(name, "Current").ToText(), "On") << name;
      EXPECT_EQ(Totals(name, WeekTeams()).ToInteger(), 0) << name;
      EXPECT_EQ(Totals(name, WeekPoints()).ToInteger(), 0) << name;
      EXPECT_TRUE(HasField(ShownTable, name)) << name;
    }
    // Ann's Wks goes from 1 to 2 because the week is saved.
    EXPECT_EQ(Totals("Ann", "Wks").ToInteger(), 2) << "a saved week is one more week played";
    EXPECT_EQ(w.FlexGrid.TextMatrix(YtdRow, ColumnOf("Ann")), "3 --- YTD --- 20");
    EXPECT_EQ(w.FlexGrid.TextMatrix(WeekScoreRow, ColumnOf("Ann")), WeekScorePlaceholder);
    if (c.Joined.size() == 2) {
      EXPECT_EQ(Totals("Carl", "Current").ToText(), "Off");
      EXPECT_FALSE(HasField(ShownTable, "Carl"));
    }
    // The rebuilt table's fields keep the week table's rules.
    Field field = Season().TableDefs()[ShownTable].Fields()["Ann"];
    EXPECT_TRUE(field.AllowZeroLength());
    EXPECT_EQ(field.DefaultValue().ToText(), "");
    EXPECT_EQ(Season().TableDefs()[ShownTable].Fields()["Row"].DefaultValue().ToInteger(), 0);
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
    EXPECT_EQ(RequestWord(w), "");
    // The joined and named fields are dropped from Week2, so the next case starts with only the
    // fixed fields.
    for (const std::string& name : c.Joined) {  // the next case starts without them
      Season().Execute("ALTER TABLE Week2 DROP COLUMN [" + name + "];");
    }
    for (const std::string& name : headers) Season().Execute("ALTER TABLE Week2 DROP COLUMN [" + name + "];");
  }
}

// Over twenty absent players the status strip tells of the work, with the window disabled meanwhile.
TEST_F(WeekPlayerFields, ManyAbsentPlayersShowTheStatusStrip) {
  // The status strip appears at 21 absent players but not at 20.
  for (const int absent : {20, 21}) {
    SCOPED_TRACE(absent);
    Season().Execute("DELETE FROM WeekTotals;");
    std::vector<SeasonPlayer> players;
    for (int i = 0; i < absent; ++i) players.push_back({"A" + std::to_string(100 * absent + i)});
    StorePlayers(players);
    // The columns are widened so that every absent player has a free column.
    MarkShownWeekSaved();  // so the load carries no players of the grid into the week
    LoadShownWeek();
    SetColumns(FirstPlayerColumn + absent);
    std::vector<std::string> seen;
    // Hooks on the next five clock pauses record the strip's lines, but only while it is shown and
    // the window is disabled.
    const int first = host.Clock().Pauses() + 1;
    for (int n = first; n < first + 5; ++n)
      host.Clock().AtPause(n, [&] {
        if (w.PicBar.Visible() && !w.Enabled()) seen = w.PicBar.PrintedLines();
      });
    w.store().SaveLoadWeek(SaveLoadMode::AddOffPlayers);
    EXPECT_EQ(seen, absent > 20 ? std::vector<std::string>{"Loading Players for Current Week"}
                                : std::vector<std::string>{});
    EXPECT_FALSE(w.PicBar.Visible());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(Players("Current = 'Off'"), std::vector<std::string>{});
    for (const SeasonPlayer& p : players) Season().Execute("ALTER TABLE Week2 DROP COLUMN [" + p.Name + "];");
  }
}

// The mode reads the name from the header cell at EditCol. The request word "Stop" is cleared by
// the time it returns.
TEST_F(WeekPlayerFields, ANewPlayerGetsARowAndAFieldNamedInTheHeaderRecord) {
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved);
    const std::string name = saved ? "Zoe" : "Yan";
    if (saved) {
      MarkShownWeekSaved();
    } else {
      Season().Execute("UPDATE Week2 SET Visitor = '' WHERE Row = 1;");
    }
    w.FlexGrid.SetTextMatrix(HeaderRow, 5, name);
    w.EditCol = 5;
    w.EditRow = HeaderRow;
    SetRequestWord(w, "Stop");
    w.store().SaveLoadWeek(SaveLoadMode::AddPlayerField);
    EXPECT_EQ(Totals(name, "Current").ToText(), "On");
    // A saved week counts as one week played for the new player; an unsaved one counts none.
    EXPECT_EQ(Totals(name, "Wks").ToInteger(), saved ? 1 : 0);
    EXPECT_EQ(Totals(name, WeekTeams()).ToInteger(), 0);
    EXPECT_EQ(Totals(name, WeekPoints()).ToInteger(), 0);
    EXPECT_EQ(Totals(name, "YTDT").ToInteger(), 0);
    EXPECT_EQ(Totals(name, "YTDP").ToInteger(), 0);
    EXPECT_EQ(Totals(name, "YTDCol").ToText(), "YTD");
    EXPECT_EQ(Totals(name, "Week 1T").ToInteger(), -1) << "other weeks keep their defaults";
    EXPECT_EQ(Totals(name, "1").ToDouble(), 1000);
    // Row 0 of the week table is the header record: the new field holds the player's name, and
    // Visitor holds "Visitor".
    EXPECT_EQ(Value(ShownTable, name, "Row = 0").ToText(), name);
    EXPECT_EQ(Value(ShownTable, "Visitor", "Row = 0").ToText(), "Visitor");
    EXPECT_EQ(RequestWord(w), "");
    EXPECT_EQ(w.TotalsListKind(), "Week 2 Totals");
  }
}

// Ann already has a row and a field "ann". Her row is kept with YTDT 6, her Wks goes from 2 to 3
// for the saved week, and no second field is added.
TEST_F(WeekPlayerFields, AReturningPlayerKeepsHisRowAndCountsASavedWeek) {
  StorePlayers({{"Ann", false, 6, 50, "6 --- YTD --- 50", 2}});
  AddField(ShownTable, "ann");
  MarkShownWeekSaved();
  w.FlexGrid.SetTextMatrix(HeaderRow, 4, "Ann");
  w.EditCol = 4;
  w.store().SaveLoadWeek(SaveLoadMode::AddPlayerField);
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(Totals("Ann", "Current").ToText(), "On");
  EXPECT_EQ(Totals("Ann", "Wks").ToInteger(), 3);
  EXPECT_EQ(Totals("Ann", "YTDT").ToInteger(), 6);
  EXPECT_EQ(Totals("Ann", WeekTeams()).ToInteger(), 0);
  EXPECT_EQ(FieldNames(ShownTable), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "ann"}))
      << "his field, found ignoring case, is not added again";
}

// The cases run in order on the same season. Ann to ANN changes only letter case, so Week1 keeps
// "Ann". ANN to Anna renames the fields in Week1, Week2 and Week5. Zed has no WeekTotals row, yet
// his fields are still renamed to Zack.
TEST_F(WeekPlayerFields, ARenameByLetterCaseKeepsTheFieldsAndOtherwiseRenamesThemInEveryWeek) {
  StorePlayers({{"Ann", true}});
  AddField("Week1", "Ann");
  CreateWeekTable(Season(), 5);
  AddField("Week5", "Ann");
  AddField("Week1", "Zed");  // a player with fields but no WeekTotals row
  AddField(ShownTable, "Zed");
  LoadShownWeek();
  const struct {
    std::string From, To;
    std::vector<std::string> Week1Fields;
  } cases[] = {{"Ann", "ANN", {"Row", "Visitor", "Home", "Winner", "Ann", "Zed"}},
               {"ANN", "Anna", {"Row", "Visitor", "Home", "Winner", "Anna", "Zed"}},
               {"Zed", "Zack", {"Row", "Visitor", "Home", "Winner", "Anna", "Zack"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.To);
    w.EditCol = ColumnOf(c.From);
    // The header holds the old name while the store runs and is then set to the new one, as the
    // caller does.
    w.FlexGrid.SetTextMatrix(HeaderRow, w.EditCol, c.From);
    w.TxtName.SetText(c.To);
    w.store().SaveLoadWeek(SaveLoadMode::RenamePlayerFields);
    w.FlexGrid.SetTextMatrix(HeaderRow, w.EditCol, c.To);
    EXPECT_EQ(FieldNames("Week1"), c.Week1Fields);
  }
  EXPECT_EQ(Players(), (std::vector<std::string>{"Anna"}));
  EXPECT_TRUE(HasField("Week5", "Anna"));
  EXPECT_TRUE(HasField(ShownTable, "Zack"));
  EXPECT_FALSE(HasField("Week3", "Anna")) << "a week he does not play gets no field";
}

// Blank headers move behind the named ones. With 12 headers the grid reaches 15 columns; with 15
// headers the columns past 15 are dropped and 12 are left.
TEST_F(WeekPlayerFields, TheWalkMovesFreeColumnsBehindAndGivesUpThoseBeyondFifteen) {
  const std::string f;  // a free column
  struct Case {
    const char* What;
    std::vector<std::string> Before, After;
  } cases[] = {
      {"below 15", {f, "A", f, "B"}, {"A", "B", f, f, f, f, f}},
      {"at 15", {"A", f, "B", "C", f, "D", "E", "F", "G", "H", "I", "J"}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", f, f}},
      {"above 15", {"A", f, "B", f, "C", f, f, f, f, f, f, f, f, f, f}, {"A", "B", "C", f, f, f, f, f, f, f, f, f}},
      // Nineteen steps reach column 21: the free column at 23 stays where it is.
      {"past the steps",
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", f, "U"},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", f, "U"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    LayHeaders(c.Before);
    // The EditCell on a free column: no player joins, only the walk runs.
    w.EditCol = FirstPlayerColumn + static_cast<int>(std::find(c.Before.begin(), c.Before.end(), f) - c.Before.begin());
    w.store().SaveLoadWeek(SaveLoadMode::AddPlayerField);
    EXPECT_EQ(Headers(), c.After);
  }
}

// The season-wide drop and a rename by name change WeekTotals and every week table together, or nothing.
TEST_F(WeekPlayerFields, SeasonWideChangesAreAllOrNothing) {
  // Ann is stored Off and then set On, so she is current but has no field in the shown week.
  StorePlayers({{"Ann", false}});
  Season().Execute("UPDATE WeekTotals SET Current = 'On';");
  AddField("Week1", "Ann");
  AddField("Week3", "Ann");
  w.FlexGrid.SetTextMatrix(HeaderRow, 5, "Ann");  // his column, with no field in the shown week yet
  SetPrompt(true);
  MoveQuietly(HeaderRow, 5);
  host.ExpectMsgBox("Do you want to delete ANN", vb::vbYes);
  Season().FailRebuildStatement(1);  // the first week's field drop
  // The failed drop raises an error, and Ann's row and her Week1 and Week3 fields all remain.
  EXPECT_NE(vd::test::ErrorOf([&] { w.store().SaveLoadWeek(SaveLoadMode::DropPlayerFromWeek); }), 0);
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann"}));
  EXPECT_TRUE(HasField("Week1", "Ann"));
  EXPECT_TRUE(HasField("Week3", "Ann"));

  w.EditCol = 5;
  w.TxtName.SetText("Anna");
  Season().FailRebuildStatement(1);  // the first week's field rename
  // The rename fails in the same way and changes neither WeekTotals nor Week1.
  EXPECT_NE(vd::test::ErrorOf([&] { w.store().SaveLoadWeek(SaveLoadMode::RenamePlayerFields); }), 0);
  EXPECT_EQ(Players(), (std::vector<std::string>{"Ann"}));
  EXPECT_TRUE(HasField("Week1", "Ann"));
}

}  // namespace
}  // namespace vd::test
