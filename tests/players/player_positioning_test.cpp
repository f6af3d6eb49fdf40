// Position Players By: the statements of each order, the column orders they give over small WeekTotals, the blank
// picks order, the field order kept, the save first, the week store's own positioning and Current Players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/menu_design.h"
#include "app/window/options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/vb_error.h"
#include "store/player_order.h"
#include "store/week_store.h"
#include "tests/players/support/players_fixture.h"

namespace vd::test {
namespace {

// Both bases read current players from WeekTotals; the year-to-date base also skips a negative
// YTDP. In points order, DistanceFirst puts the distance field [n], ascending, before the week's
// teams instead of after. Year-to-date totals and the name come last. Last week reads week n-1, so
// week 5 uses Week 4, and week 1, which has no week before it, falls back to A to Z.
TEST(PlayerOrderStatements, AreTheBaseStatementWithTheOrdersKeys) {
  const std::string on = "SELECT * FROM [WeekTotals] WHERE [Current] = 'On' ORDER BY ";
  const std::string ytd = "SELECT * FROM [WeekTotals] WHERE [YTDP] >= 0 AND [Current] = 'On' ORDER BY ";
  const struct {
    int Order, Week;
    bool DistanceFirst;
    std::string Statement;
  } cases[] = {
      {OrderAToZ, 3, true, on + "[Player] ASC;"},
      {OrderZToA, 3, true, on + "[Player] DESC;"},
      {OrderPoints, 3, true,
       on + "[Week 3P] DESC, [3] ASC, [Week 3T] DESC, [YTDP] DESC, [YTDT] DESC, [Player];"},
      {OrderPoints, 12, false,
       on + "[Week 12P] DESC, [Week 12T] DESC, [12] ASC, [YTDP] DESC, [YTDT] DESC, [Player];"},
      {OrderTeams, 3, false,
       on + "[Week 3T] DESC, [Week 3P] DESC, [3] ASC, [YTDT] DESC, [YTDP] DESC, [Player];"},
      {OrderYtdPoints, 3, true, ytd + "[YTDP] DESC, [YTDT] DESC, [Player];"},
      {OrderYtdTeams, 3, false, ytd + "[YTDT] DESC, [YTDP] DESC, [Player];"},
      {OrderLastWeek, 5, true,
       on + "[Week 4P] DESC, [4] ASC, [Week 4T] DESC, [YTDP] DESC, [YTDT] DESC, [Player];"},
      {OrderLastWeek, 5, false,
       on + "[Week 4P] DESC, [Week 4T] DESC, [4] ASC, [YTDP] DESC, [YTDT] DESC, [Player];"},
      {OrderLastWeek, 1, true, on + "[Player] ASC;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Order) + " in week " + std::to_string(c.Week));
    EXPECT_EQ(PlayerOrderStatement(c.Order, c.Week, c.DistanceFirst), c.Statement);
  }
  // Numbers that are not a query order, blank picks among them, give no statement.
  for (const int none : {2, 5, 8, static_cast<int>(OrderBlankPicks), 11, -1})
    EXPECT_FALSE(PlayerOrderStatement(none, 3, true)) << none;
}

// A week player's results in the shown week (2) and the week before.
struct PlayerResult {
  std::string Name;
  int Points = 0, Teams = 0;
  // The shown week's tie-breaker, stored in WeekTotals' [2] field. The statements sort it
  // ascending, so the smaller distance wins a tie.
  double Distance = NoTieBreaker;
  int YtdPoints = 0, YtdTeams = 0;
  // Week 1's results, written to [Week 1P], [Week 1T] and [1] for the last-week order.
  int LastPoints = -1, LastTeams = -1;
  double LastDistance = NoTieBreaker;
};

class PlayerPositioning : public PlayersTest {
protected:
  // Every player is made current with both the shown week's and the year-to-date totals, so each
  // one gets a grid column.
  void StoreResults(const std::vector<PlayerResult>& results) {
    std::vector<SeasonPlayer> players;
    for (const PlayerResult& r : results)
      players.push_back({r.Name, true, r.YtdTeams, r.YtdPoints, "YTD", 0, r.Teams, r.Points});
    StorePlayers(players);
    LoadShownWeek();
    // After the load, whose standings store the distances the grid's guesses give.
    for (const PlayerResult& r : results)
      Season().Execute("UPDATE WeekTotals SET [2] = ?, [Week 1P] = ?, [Week 1T] = ?, [1] = ? WHERE Player = ?;",
                       {r.Distance, r.LastPoints, r.LastTeams, r.LastDistance, r.Name});
  }
  // Headers() without the free columns' empty headers.
  std::vector<std::string> NamedHeaders() const {
    std::vector<std::string> names;
    for (const std::string& h : Headers())
      if (!h.empty()) names.push_back(h);
    return names;
  }
  void SetOption(OptionBox box, bool on) { w.options().Box(box).SetValue(on ? vb::vbChecked : vb::vbUnchecked); }
  const std::string f;
};

// With total score first, Dot's 30 leads. The 20s go by distance, Bea and Eve at 2.0 ahead of Cy
// and Abe at 5.0, each pair then by teams. The 10s tie on distance and go by year-to-date points,
// then teams, then name: Hal 60, Gus and Ian 50/9, Fay 50/5. Teams first puts Bea and Cy, with 4
// teams, ahead of Eve and Abe. The teams order ends with Dot's single team.
TEST_F(PlayerPositioning, TheWeeksOrdersBreakTiesAsTheTieOptionSays) {
  StoreResults({{"Abe", 20, 3, 5.0}, {"Bea", 20, 4, 2.0}, {"Cy", 20, 4, 5.0}, {"Dot", 30, 1},
                {"Eve", 20, 3, 2.0}, {"Fay", 10, 2, NoTieBreaker, 50, 5}, {"Gus", 10, 2, NoTieBreaker, 50, 9},
                {"Hal", 10, 2, NoTieBreaker, 60, 1}, {"Ian", 10, 2, NoTieBreaker, 50, 9}});
  const struct {
    int Order;
    bool TeamsFirst;
    std::vector<std::string> Columns;
  } cases[] = {
      {OrderPoints, false, {"Dot", "Bea", "Eve", "Cy", "Abe", "Hal", "Gus", "Ian", "Fay"}},
      {OrderPoints, true, {"Dot", "Bea", "Cy", "Eve", "Abe", "Hal", "Gus", "Ian", "Fay"}},
      {OrderTeams, false, {"Bea", "Cy", "Eve", "Abe", "Gus", "Ian", "Fay", "Hal", "Dot"}},
      {OrderAToZ, false, {"Abe", "Bea", "Cy", "Dot", "Eve", "Fay", "Gus", "Hal", "Ian"}},
      {OrderZToA, false, {"Ian", "Hal", "Gus", "Fay", "Eve", "Dot", "Cy", "Bea", "Abe"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Order) + (c.TeamsFirst ? ", teams first" : ", total score first"));
    w.options().OptTie(c.TeamsFirst ? 1 : 0).SetValue(true);
    // Set to something else, so each positioning must write the chosen week's name back.
    w.ShownWeek = "changed";
    w.MnuPlayerPos_Click(c.Order);
    EXPECT_EQ(Headers(), c.Columns);
    EXPECT_EQ(WeekPlayers(), c.Columns);
    EXPECT_EQ(w.ShownWeek, w.CmbWeek.Text());
  }
}

// Xan's year-to-date points of -1 keep Xan out of the year-to-date statements. Moved to the front
// column, Xan stays there and drops out of the week list. Bea's 30 leads the rest, then Cy and
// Abe, tied at 10, go by teams, 5 and 2.
TEST_F(PlayerPositioning, TheYearToDateOrdersLeaveAPlayerBelowZeroWhereHeIs) {
  StoreResults({{"Abe", 0, 0, NoTieBreaker, 10, 2}, {"Bea", 0, 0, NoTieBreaker, 30, 1},
                {"Cy", 0, 0, NoTieBreaker, 10, 5}, {"Xan", 0, 0, NoTieBreaker, -1, 9}});
  w.MnuPlayerPos_Click(OrderAToZ);
  ASSERT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Bea", "Cy", "Xan"}));
  w.FlexGrid.SetColPosition(6, FirstPlayerColumn);
  w.MnuPlayerPos_Click(OrderYtdPoints);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Xan", "Bea", "Cy", "Abe"}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Bea", "Cy", "Abe"}));
  w.MnuPlayerPos_Click(OrderYtdTeams);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Xan", "Cy", "Abe", "Bea"}));
}

// Only week 1's results count. Bea's 9 points lead. Abe and Cy tie at 5: distance 2.0 puts Abe
// first, while teams first puts Cy first, with 4 teams against 1. Cy's 30 in the shown week plays
// no part.
TEST_F(PlayerPositioning, LastWeekOrdersByTheWeekBefore) {
  StoreResults({{"Abe", 0, 0, NoTieBreaker, 0, 0, 5, 1, 2.0}, {"Bea", 0, 0, NoTieBreaker, 0, 0, 9, 1},
                {"Cy", 30, 9, 1.0, 0, 0, 5, 4, 4.0}});
  w.MnuPlayerPos_Click(OrderLastWeek);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Bea", "Abe", "Cy"}));
  w.options().OptTie(1).SetValue(true);
  w.MnuPlayerPos_Click(OrderLastWeek);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Bea", "Cy", "Abe"}));
}

TEST_F(PlayerPositioning, FreeColumnsBetweenNamedOnesEndBehindThemForEveryQueryOrder) {
  StoreResults({{"Abe", 5}, {"Bea", 9}, {"Cy", 1}});
  for (const int order : {OrderAToZ, OrderZToA, OrderPoints, OrderTeams, OrderYtdPoints, OrderYtdTeams,
                          OrderLastWeek}) {
    SCOPED_TRACE(order);
    // Two free columns are moved to the front and between the named ones before each positioning.
    // Every order must then leave the three players in the first three headers, with the four free
    // columns after them.
    w.FlexGrid.SetColPosition(7, FirstPlayerColumn);
    w.FlexGrid.SetColPosition(8, 5);
    ASSERT_EQ(Headers()[0], f);
    w.MnuPlayerPos_Click(order);
    const std::vector<std::string> headers = Headers();
    EXPECT_EQ(std::vector<std::string>(headers.begin() + 3, headers.end()), std::vector<std::string>(4, f));
    EXPECT_EQ(WeekPlayers(), std::vector<std::string>(headers.begin(), headers.begin() + 3));
  }
}

// Aal and Bob are current in WeekTotals and come first in A to Z, yet with no column they are
// skipped rather than given one.
TEST_F(PlayerPositioning, APlayerOfTheWeekWithoutAColumnIsPassedOver) {
  StoreResults({{"Abe"}, {"Bea"}});
  AddPlayerRow("Aal", "On");
  AddPlayerRow("Bob", "On");
  w.MnuPlayerPos_Click(OrderAToZ);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Bea"}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Abe", "Bea"})) << "the list names only players the grid shows";
}

TEST_F(PlayerPositioning, AWeekWithoutPlayersOnlyTakesItsName) {
  const std::vector<std::string> before = Headers();
  w.ShownWeek = "changed";
  w.MnuPlayerPos_Click(OrderPoints);
  EXPECT_EQ(Headers(), before);
  EXPECT_EQ(w.ShownWeek, w.CmbWeek.Text());
}

// Only Bea's column has a first pick, so the other six columns, free ones included, come in front
// and Bea goes last. Blank picks changes neither the week's name, the week list nor the table's
// fields.
TEST_F(PlayerPositioning, BlankPicksPutsTheColumnsWithoutAFirstPickInFront) {
  StoreResults({{"Abe"}, {"Bea"}, {"Cy"}, {"Dot"}});
  w.FlexGrid.SetTextMatrix(FirstGameRow, 4, "Bears                 3");
  w.ShownWeek = "kept";
  w.MnuPlayerPos_Click(OrderBlankPicks);
  EXPECT_EQ(Headers(), (std::vector<std::string>{f, f, f, "Dot", "Cy", "Abe", "Bea"})) << "free columns count";
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Abe", "Bea", "Cy", "Dot"}));
  EXPECT_EQ(w.ShownWeek, "kept");
  EXPECT_EQ(FieldNames(ShownTable), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Abe", "Bea",
                                                               "Cy", "Dot"}));
}

// With Save Position off, the table's fields keep their order. With it on, they follow the Z to A
// columns, leaving out the free column moved in front.
TEST_F(PlayerPositioning, TheFieldsFollowTheColumnsOnlyWithSavePosition) {
  StoreResults({{"Abe"}, {"Bea"}, {"Cy"}});
  SetOption(OptionBox::SavePosition, false);
  w.MnuPlayerPos_Click(OrderZToA);
  EXPECT_EQ(FieldNames(ShownTable), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Abe", "Bea", "Cy"}));
  SetOption(OptionBox::SavePosition, true);
  w.FlexGrid.SetColPosition(6, FirstPlayerColumn);  // a free column in front: the visit's positions skip it
  w.MnuPlayerPos_Click(OrderZToA);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Cy", "Bea", "Abe"}));
  EXPECT_EQ(FieldNames(ShownTable), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Cy", "Bea", "Abe"}));
}

// No leaves the columns, the dirty mark and the ordering-save flag as they were. With Position and
// Position On Save set and the stored number 1, a plain save orders the columns Cy, Bea, Abe. Yes
// saves, clears the dirty mark and leaves the window enabled. Auto saves without a message.
TEST_F(PlayerPositioning, AChangedWeekIsSavedFirstAskedUnlessAuto) {
  StoreResults({{"Abe"}, {"Bea"}, {"Cy"}});
  w.SetWeekDirty(1);
  host.ExpectMsgBox("Positioning the players will automatically save the changes.\nDo you want to continue?",
                    vb::vbNo, "Vandreth");
  w.MnuPlayerPos_Click(OrderZToA);
  host.Verify();
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNo + vb::vbInformation);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Bea", "Cy"}));
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_FALSE(w.OrderingSave());
  // A later save still positions by PositionNo when Position and Save are on.
  SetOption(OptionBox::Position, true);
  SetOption(OptionBox::PositionOnSave, true);
  w.options().LblOptNum.SetCaption("1");
  w.store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Cy", "Bea", "Abe"}));
  EXPECT_EQ(Value(ShownTable, "Visitor", "Row = 1").ToText(), "Saved");
  // Yes saves, with the automatic positioning left to the command itself.
  w.SetWeekDirty(1);
  host.ExpectMsgBox("Positioning the players", vb::vbYes);
  w.MnuPlayerPos_Click(OrderAToZ);
  host.Verify();
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Bea", "Cy"}));
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_FALSE(w.OrderingSave());
  EXPECT_TRUE(w.Enabled());
  // Auto saves without asking.
  SetOption(OptionBox::Auto, true);
  w.SetWeekDirty(1);
  w.MnuPlayerPos_Click(OrderZToA);
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Cy", "Bea", "Abe"}));
}

// While the picks files window is shown, the same question also carries the system-modal flag.
TEST_F(PlayerPositioning, ItsQuestionIsSystemModalWhileThePicksWindowIsShown) {
  StoreResults({{"Abe"}, {"Bea"}});
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(PlayerPicksItem)));
  w.SetWeekDirty(1);
  host.ExpectMsgBox("Positioning the players", vb::vbNo);
  w.MnuPlayerPos_Click(OrderZToA);
  host.Verify();
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbYesNo + vb::vbInformation + vb::vbSystemModal);
}

TEST_F(PlayerPositioning, AFailingSaveIsReportedAndNothingIsPositioned) {
  StoreResults({{"Abe"}, {"Bea"}});
  SetOption(OptionBox::Auto, true);
  w.SetWeekDirty(1);
  // Every record write throws error 3163, so the save fails. Its number is reported, and the week
  // stays dirty and unpositioned, with the window still enabled.
  w.store().RecordWritten = [](int) { throw vb::VbError(3163, "The field is too small."); };
  host.ExpectMsgBox("The week was not saved. (3163)", vb::vbOK, "Vandreth");
  w.MnuPlayerPos_Click(OrderZToA);
  host.Verify();
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Bea"}));
  EXPECT_FALSE(w.OrderingSave());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.WeekDirty(), 1);
}

// The reload leaves the columns as they are. The load orders them by stored number 1, giving Cy,
// Bea, Abe, and turns redraw back on.
TEST_F(PlayerPositioning, ALoadPositionsByTheStoredOrderButUndoDoesNot) {
  StoreResults({{"Abe"}, {"Bea"}, {"Cy"}});
  SetOption(OptionBox::Position, true);
  SetOption(OptionBox::PositionOnOpen, true);
  w.options().LblOptNum.SetCaption("1");
  w.store().SaveLoadWeek(SaveLoadMode::ReloadShownWeek);
  w.FlexGrid.SetRedraw(true);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Bea", "Cy"}));
  w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Cy", "Bea", "Abe"}));
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

// Choosing week 3 in the list first saves the dirty week under Auto. Its positioning rewrites the
// left week's fields as Cy, Bea, Abe, while Week3's fields stay the four fixed ones.
TEST_F(PlayerPositioning, ASaveOnLeavingTheWeekOrdersTheLeftWeek) {
  StoreResults({{"Abe"}, {"Bea"}, {"Cy"}});
  Season().Execute("UPDATE Week3 SET Visitor = 'Saved' WHERE Row = 1;");
  SetOption(OptionBox::Auto, true);
  SetOption(OptionBox::Position, true);
  SetOption(OptionBox::PositionOnSave, true);
  w.options().LblOptNum.SetCaption("1");
  w.SetWeekDirty(1);
  w.CmbWeek.SetListIndex(2);
  ASSERT_EQ(w.ShownWeek, " Week 3");
  EXPECT_EQ(FieldNames(ShownTable), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Cy", "Bea", "Abe"}))
      << "the left week's fields in the order its columns took";
  EXPECT_EQ(FieldNames("Week3"), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner"}));
}

// The header menu over column 4 positions Z to A. Choosing Abe from the menu over column 3 then
// moves Abe's column there and selects Abe in the players list, without writing the fields, which
// keep the earlier Z to A order.
TEST_F(PlayerPositioning, ThePlayerMenuPositionsAndMovesAChosenPlayerToTheClickedColumn) {
  StoreResults({{"Abe"}, {"Bea"}, {"Cy"}});
  host.ExpectPopupMenu("Z to A");
  w.FlexGrid.UserMouseDown(HeaderRow, 4, vb::vbLeftButton, 0);
  ASSERT_EQ(NamedHeaders(), (std::vector<std::string>{"Cy", "Bea", "Abe"}));
  host.ExpectPopupMenu("Abe");
  w.FlexGrid.UserMouseDown(HeaderRow, 3, vb::vbLeftButton, 0);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Cy", "Bea"}));
  EXPECT_EQ(w.CmbPlayers.Text(), "Abe");
  EXPECT_EQ(FieldNames(ShownTable), (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Cy", "Bea", "Abe"}))
      << "nothing is written";
  // The clicked player's own item, and any item while the menu is not up, do nothing.
  host.ExpectPopupMenu("Abe");
  w.FlexGrid.UserMouseDown(HeaderRow, 3, vb::vbLeftButton, 0);
  w.MnuPlayers_Click(1);
  EXPECT_EQ(NamedHeaders(), (std::vector<std::string>{"Abe", "Cy", "Bea"}));
}

}  // namespace
}  // namespace vd::test
