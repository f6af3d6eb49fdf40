// Loading a week into the grid: the cells, colours and totals as stored, the week's players, the grid's shape.
#include <gtest/gtest.h>

#include "app/window/options_window.h"
#include "app/window/mailbox_words.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "tests/store/week_store_fixture.h"

namespace vd::test {
namespace {

using vb::Variant;
using namespace vb::dao;

// Headers reads the header row across every grid column. WeekPlayers reads the window's list of
// the week's players.
class WeekLoad : public WeekStoreTest {
protected:
  std::vector<std::string> Headers() const {
    std::vector<std::string> names;
    for (int c = 0; c < w.FlexGrid.Cols(); ++c) names.push_back(w.FlexGrid.TextMatrix(HeaderRow, c));
    return names;
  }
  std::vector<std::string> WeekPlayers() {
    std::vector<std::string> names;
    for (int i = 0; i < w.WeekPlayerList().ListCount(); ++i) names.push_back(w.WeekPlayerList().List(i));
    return names;
  }
};

// Save, clear and load must give back every cell, the pick colours and the three players.
// Afterwards the window must be enabled with redraw on, the cursor on game 1's visitor and the
// pointer at default.
TEST_F(WeekLoad, ASavedWeekComesBackCellForCellWithItsColoursAndTotals) {
  FillWeek();
  auto texts = GridTexts();
  const auto colors = PickColors();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  ClearGrid();
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  // The save writes SavedMarker into the week-score row's visitor cell, so the expected texts take
  // it too.
  texts[WeekScoreRow][VisitorColumn] = std::string(SavedMarker);
  EXPECT_EQ(GridTexts(), texts);
  EXPECT_EQ(PickColors(), colors);
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
  EXPECT_EQ(w.FlexGrid.Row(), FirstGameRow);
  EXPECT_EQ(w.FlexGrid.Col(), VisitorColumn);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

TEST_F(WeekLoad, StoredPicksAreSpreadToTheCellAndColouredByTheWinner) {
  AddPlayer("Ann");
  SetGame(1, "Texans", "Titans");
  w.FlexGrid.SetTextMatrix(GameRowOf(1), WinnerColumn, "Texans");
  SetGame(2, "Bears", "Lions");
  w.SetWeekDirty(1);
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  // The picks are edited in the table after the save. Row 3 gets a bar with a number, and row 4
  // gets a plain team.
  Season().Execute("UPDATE Week1 SET Ann = 'Texans|7' WHERE Row = 3;");
  Season().Execute("UPDATE Week1 SET Ann = 'Lions' WHERE Row = 4;");
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  const vb::FlexGrid& g = w.FlexGrid;
  const std::string pick = g.TextMatrix(3, 3);
  // 'Texans|7' is split at the bar: the team first, spaces up to at least 23 characters, and the 7
  // as the only character after the spaces. It is coloured as correct because Texans is game 1's
  // winner.
  EXPECT_EQ(pick.substr(0, 6), "Texans");
  EXPECT_EQ(pick.back(), '7');
  EXPECT_GE(pick.size(), 6u + 16u + 1u);
  EXPECT_EQ(pick.find_first_not_of(' ', 6), pick.size() - 1);
  EXPECT_EQ(g.CellForeColorAt(3, 3), CorrectPickColor);
  EXPECT_EQ(g.TextMatrix(4, 3), "Lions") << "a text without the bar is shown as it is";
  EXPECT_EQ(g.CellForeColorAt(4, 3), DefaultForeColor);
}

// Week 2 was never saved. Loading it adds Ann, Bob and Cid as Week2 fields and shows them with the
// placeholder week score, their YTDCol totals and empty picks. They stay 'On', and the games are
// empty apart from the tie-breaker placeholder.
TEST_F(WeekLoad, ANeverSavedWeekWithoutPlayersTakesOverTheGridsPlayers) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  SelectWeek(1);
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  const auto fields = FieldNames("Week2");
  EXPECT_EQ(fields, (std::vector<std::string>{"Row", "Visitor", "Home", "Winner", "Ann", "Bob", "Cid"}));
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  const vb::FlexGrid& g = w.FlexGrid;
  for (const char* player : {"Ann", "Bob", "Cid"}) {
    SCOPED_TRACE(player);
    const int c = ColumnOf(player);
    EXPECT_EQ(g.TextMatrix(WeekScoreRow, c), WeekScorePlaceholder);
    EXPECT_EQ(g.TextMatrix(YtdRow, c), Totals(player, "YTDCol").ToText());
    for (int r = FirstGameRow; r < GridRows; ++r) EXPECT_EQ(g.TextMatrix(r, c), "") << r;
    EXPECT_EQ(Totals(player, "Current"), Variant("On"));
  }
  EXPECT_EQ(g.TextMatrix(FirstGameRow, VisitorColumn), "");
  EXPECT_EQ(g.TextMatrix(TieBreakerRow, WinnerColumn), TieBreakerPlaceholder);
}

TEST_F(WeekLoad, ASavedWeekWithoutPlayersEmptiesThePlayerColumns) {
  FillWeek();
  // The grid is widened to 14 columns before the save, to show that the load shrinks it back to
  // MinGridColumns.
  w.FlexGrid.SetCols(14);
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  // Writing 'Saved' into Week2's first row makes it a saved week that has no player fields.
  Season().Execute("UPDATE Week2 SET Visitor = 'Saved' WHERE Row = 1;");
  SelectWeek(1);
  // Loading that week empties every player cell and the week's players, and sets Ann 'Off'.
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  EXPECT_EQ(FieldNames("Week2").size(), 4u);
  EXPECT_EQ(w.FlexGrid.Cols(), MinGridColumns);
  for (int c = FirstPlayerColumn; c < w.FlexGrid.Cols(); ++c)
    for (int r = 0; r < GridRows; ++r) EXPECT_EQ(w.FlexGrid.TextMatrix(r, c), "") << r << "," << c;
  EXPECT_TRUE(WeekPlayers().empty());
  EXPECT_EQ(Totals("Ann", "Current"), Variant("Off"));
}

TEST_F(WeekLoad, AtStartUpANeverSavedWeekCarriesNobody) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  SelectWeek(1);
  // With the window hidden, a never-saved week gets no player fields, and the first player column
  // has no header.
  w.Hide();
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  EXPECT_EQ(FieldNames("Week2").size(), 4u);
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, FirstPlayerColumn), "");
}

TEST_F(WeekLoad, OnlyTheWeeksPlayersAreCurrent) {
  FillWeek();
  // Dan is 'On' but is no field of week 1, so the load turns him 'Off'. Eve is 'Off' already and
  // stays so.
  AddPlayerRow("Dan", "On");
  AddPlayerRow("Eve", "Off");
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  for (const auto& [player, current] : {std::pair{"Ann", "On"}, {"Bob", "On"}, {"Cid", "On"}, {"Dan", "Off"},
                                        {"Eve", "Off"}})
    EXPECT_EQ(Totals(player, "Current"), Variant(current)) << player;
}

// The week's 'Off' and 'On' are written only where they change, with "Current = 'On'" matched ignoring case.
TEST_F(WeekLoad, CurrentFollowsTheWeekWhateverItHeldBefore) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  // Ann's lower-case 'on' and Bob's NULL are set on week players; after the load both must read
  // 'On'.
  Season().Execute("UPDATE WeekTotals SET Current = 'on' WHERE Player = 'Ann';");
  Season().Execute("UPDATE WeekTotals SET Current = NULL WHERE Player = 'Bob';");
  // For players outside the week, 'ON' matches ignoring case and becomes 'Off'. 'Maybe' and NULL
  // (Gus) are not 'On' and keep their values.
  for (const auto& [player, current] : {std::pair{"Dan", "ON"}, {"Eve", "Off"}, {"Fay", "Maybe"}, {"Gus", "On"}})
    AddPlayerRow(player, current);
  Season().Execute("UPDATE WeekTotals SET Current = NULL WHERE Player = 'Gus';");
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  for (const auto& [player, current] : {std::pair{"Ann", Variant("On")}, {"Bob", Variant("On")}, {"Cid", Variant("On")},
                                        {"Dan", Variant("Off")}, {"Eve", Variant("Off")}, {"Fay", Variant("Maybe")},
                                        {"Gus", Variant()}})
    EXPECT_EQ(Totals(player, "Current"), current) << player;
}

TEST_F(WeekLoad, ColumnsFollowTheFieldsOrderAndGrowForManyPlayers) {
  std::vector<std::string> names;
  // The fields are added from P20 down to P1. names is built as P1 to P20 and reversed back into
  // that adding order before the positions are set.
  for (int i = 20; i >= 1; --i) {
    const std::string name = "P" + std::to_string(i);
    AddPlayerRow(name);
    AddWeekField(1, name);
    names.insert(names.begin(), name);
  }
  {
    FieldsCollection& fields = Season().TableDefs()["Week1"].Fields();
    std::reverse(names.begin(), names.end());
    // Positions 4 to 23 are given in the adding order, so the load must show P20 first after the
    // three game columns.
    for (int i = 0; i < 20; ++i) fields[names[i]].SetOrdinalPosition(4 + i);
    fields.Refresh();
  }
  Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
  const vb::FlexGrid& g = w.FlexGrid;
  // 3 game columns plus 20 players give 23 columns. Columns 10 and 22 are checked for the
  // formatting given to the added columns.
  ASSERT_EQ(g.Cols(), 23);
  std::vector<std::string> expected = {"Visitor", "Home", "Winner"};
  expected.insert(expected.end(), names.begin(), names.end());
  EXPECT_EQ(Headers(), expected);
  EXPECT_EQ(WeekPlayers(), names);
  for (int c : {10, 22}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.ColWidth(c), StandardColumnWidth);
    EXPECT_TRUE(g.CellFontBoldAt(HeaderRow, c));
    EXPECT_TRUE(g.CellFontBoldAt(TieBreakerRow, c));
    for (int r : {HeaderRow, WeekScoreRow, YtdRow, TieBreakerRow}) EXPECT_EQ(g.CellBackColorAt(r, c), HeaderBackColor);
    EXPECT_EQ(g.CellAlignmentAt(YtdRow, c), 5);
  }
}

// The fixed fields are given positions 0 to 3 at each load, as Jet's ordinal positions go: a field given a position
// goes before one that only has it, so fixed fields behind a player move up a place a load until they lead, and a
// table they lead is shown as it is.
TEST_F(WeekLoad, EachLoadPutsTheFixedFieldsFirstUntilTheyLead) {
  for (const std::string name : {"Ann", "Bob"}) {
    AddPlayerRow(name);
    AddWeekField(1, name);
  }
  {
    FieldsCollection& fields = Season().TableDefs()["Week1"].Fields();
    // Bob is moved ahead of every fixed field and must be the table's first field before any load
    // runs.
    fields["Bob"].SetOrdinalPosition(0);
    fields.Refresh();
    ASSERT_EQ(fields[0].Name(), "Bob");
  }
  const std::vector<std::vector<std::string>> shown = {{"Bob", "Visitor", "Home", "Winner", "Ann"},
                                                       {"Visitor", "Bob", "Home", "Winner", "Ann"},
                                                       {"Visitor", "Home", "Bob", "Winner", "Ann"},
                                                       {"Visitor", "Home", "Winner", "Bob", "Ann"},
                                                       {"Visitor", "Home", "Winner", "Bob", "Ann"}};
  for (std::size_t load = 0; load < shown.size(); ++load) {
    SCOPED_TRACE(load);
    Store().SaveLoadWeek(SaveLoadMode::LoadShownWeek);
    std::vector<std::string> headers = Headers();
    headers.resize(shown[load].size());
    EXPECT_EQ(headers, shown[load]);
    // Row is the first field after every load, even while Bob still heads the shown columns.
    EXPECT_EQ(Season().TableDefs()["Week1"].Fields()[0].Name(), "Row");
  }
}

TEST_F(WeekLoad, AnOpenedSeasonRebuildsTheWeekListFromItsWeeks) {
  SelectWeek(1);
  // Registration is cut to one week after week 2 was selected. The opened-season load must list
  // just week 1, show it, and leave the flag word empty.
  Season().Execute("UPDATE Registration SET Weeks = 1;");
  Store().SaveLoadWeek(SaveLoadMode::LoadOpenedSeason);
  ASSERT_EQ(w.CmbWeek.ListCount(), 1);
  EXPECT_EQ(w.CmbWeek.Text(), " Week 1");
  EXPECT_EQ(w.ShownWeek, " Week 1");
  EXPECT_EQ(FlagWord(w), "");
}

TEST_F(WeekLoad, UndoLeavesTheCursorOnTheLastFilledCellAndTheRedrawOff) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  // Ann's game-1 pick is changed after the save. The reload must give back the saved 'Bears',
  // leave redraw off, and leave the cursor on game 4 in Cid's column.
  SetPick("Ann", 1, "Lions", 4);
  Store().SaveLoadWeek(SaveLoadMode::ReloadShownWeek);
  EXPECT_EQ(w.FlexGrid.TextMatrix(3, ColumnOf("Ann")).substr(0, 5), "Bears");
  EXPECT_FALSE(w.FlexGrid.Redraw());
  EXPECT_EQ(w.FlexGrid.Row(), GameRowOf(4));
  EXPECT_EQ(w.FlexGrid.Col(), ColumnOf("Cid"));
}

// Every mode rates the tie-breakers once. Positioning runs once, with order 2 taken from
// LblOptNum, only for loads with both options checked, and never for the reload.
TEST_F(WeekLoad, TheTieBreakersAreReratedUnderHoldRedrawAndPositioningFollowsTheOptions) {
  FillWeek();
  Store().SaveLoadWeek(SaveLoadMode::SaveShownWeek);
  const struct {
    SaveLoadMode mode;
    bool position, onOpen;
    int positionings;
  } cases[] = {{SaveLoadMode::LoadShownWeek, true, true, 1},
               {SaveLoadMode::LoadShownWeek, true, false, 0},
               {SaveLoadMode::LoadOpenedSeason, true, true, 1},
               {SaveLoadMode::ReloadShownWeek, true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    w.options().Box(OptionBox::Position).SetValue(c.position ? vb::vbChecked : vb::vbUnchecked);
    w.options().Box(OptionBox::PositionOnOpen).SetValue(c.onOpen ? vb::vbChecked : vb::vbUnchecked);
    w.options().LblOptNum.SetCaption("2");
    int ratings = 0;
    std::vector<int> orders;
    // The rating hook counts its calls and checks that menu item 7 is checked while it runs. The
    // test then checks that the item is unchecked afterwards.
    Store().UpdateTieBreakerStandings = [&](WeekTotalsRows&) {
      ++ratings;
      EXPECT_TRUE(w.MnuFile(7).Checked());
    };
    // The positioning hook records the order it is given instead of moving anything.
    Store().AutoPosition = [&](int order) { orders.push_back(order); };
    Store().SaveLoadWeek(c.mode);
    EXPECT_EQ(ratings, 1);
    EXPECT_FALSE(w.MnuFile(7).Checked());
    EXPECT_EQ(static_cast<int>(orders.size()), c.positionings);
    if (!orders.empty()) {
      EXPECT_EQ(orders[0], 2);
    }
  }
}

TEST_F(WeekLoad, WideGridsShowTheLoadOnTheStrip) {
  // Twelve added players make the grid wide. Each mode must show the strip during the rating with
  // one line naming the action, and hide it afterwards.
  for (int i = 1; i <= 12; ++i) AddPlayer("P" + std::to_string(i));
  const struct {
    SaveLoadMode mode;
    const char* text;
  } cases[] = {{SaveLoadMode::LoadShownWeek, "Loading Week 1"}, {SaveLoadMode::ReloadShownWeek, "Undo Changes"}};
  for (const auto& c : cases) {
    std::vector<std::string> printed;
    bool shown = false;
    // The strip is read inside the rating hook, because that is the moment the load is still under
    // way.
    Store().UpdateTieBreakerStandings = [&](WeekTotalsRows&) {
      shown = w.PicBar.Visible();
      printed = w.PicBar.PrintedLines();
    };
    Store().SaveLoadWeek(c.mode);
    EXPECT_TRUE(shown);
    EXPECT_EQ(printed, std::vector<std::string>{c.text});
    EXPECT_FALSE(w.PicBar.Visible());
  }
}

}  // namespace
}  // namespace vd::test
