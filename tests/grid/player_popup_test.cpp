// The player menu: which items show for the number of players, and its submenus built from the season.
#include <gtest/gtest.h>

#include "tests/grid/grid_week_fixture.h"

namespace vd::test {
namespace {

// Builds on GridWeekTest and adds a way to fill the season with numbered current and non-current
// players for the player menu's counts.
class PlayerPopupTest : public GridWeekTest {
protected:
  // Stores `on` players marked "On" and `off` players marked "Off" inside one transaction, so a
  // case with 100 players commits once.
  void AddPlayers(int on, int off) {
    Season().BeginTrans();
    for (int i = 0; i < on; ++i) StorePlayer({Name("On", i), 0, 0, -1, -1, "On"});
    for (int i = 0; i < off; ++i) StorePlayer({Name("Off", i), 0, 0, -1, -1, "Off"});
    Season().CommitTrans();
  }
  // Pads indices below 10 with a zero, so Name("On", 7) is "On07" and Name("On", 12) is "On12",
  // and names for 0 to 99 sort as text in index order.
  static std::string Name(const std::string& prefix, int i) {
    return prefix + (i < 10 ? "0" : "") + std::to_string(i);
  }
};

TEST_F(PlayerPopupTest, ItemsShowByTheNumberOfPlayers) {
  // Reading the cases: Current shows from one current player and Position from two, Add shows only
  // with a non-current player, and New is hidden in both cases with 100 players in all.
  struct Case {
    int On, Off;
    std::vector<bool> Shown;  // Edit, Remove, -, New, Add, -, Current, Position
  } cases[] = {
      {0, 1, {true, true, true, true, true, true, false, false}},
      {1, 1, {true, true, true, true, true, true, true, false}},
      {2, 0, {true, true, true, true, false, true, true, true}},
      {99, 1, {true, true, true, false, true, true, true, true}},
      {100, 0, {true, true, true, false, false, false, true, true}},
  };
  // Each case empties WeekTotals first, so players from the case before do not add to the counts.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.On) + " players");
    Season().Execute("DELETE FROM WeekTotals;");
    AddPlayers(c.On, c.Off);
    // With no current player, the column keeps the name "Amy", which is not in the season.
    SetPlayerColumn(Amy, c.On > 0 ? Name("On", 0) : "Amy", {});
    host.ExpectPopupMenu("");
    ClickCell(HeaderRow, Amy);
    host.Verify();
    EXPECT_EQ(PlayerMenuShown(), c.Shown);
    // The players submenu keeps at least one entry: the case with no current player still expects
    // 1.
    EXPECT_EQ(w.MnuPlayers.Count(), std::max(1, c.On));
    // The label counts only the current players; the "Off" players are left out.
    EXPECT_EQ(w.LblPlayer(0).Caption(), "Week 3  |  Players: " + std::to_string(c.On));
    EXPECT_EQ(w.ChkPopUp.Value(), 0);
  }
}

// Current players fill the players submenu sorted without regard to case, so "amy" comes before
// "Cal"; non-current ones follow "All &Players" and a separator in the Add submenu.
TEST_F(PlayerPopupTest, TheSubmenusNameThePlayersInOrder) {
  StorePlayer({"Cal", 0, 0, -1, -1, "On"});
  StorePlayer({"amy", 0, 0, -1, -1, "On"});
  StorePlayer({"Zed", 0, 0, -1, -1, "Off"});
  StorePlayer({"Bea", 0, 0, -1, -1, "Off"});
  SetPlayerColumn(Amy, "Amy", {});
  host.ExpectPopupMenu("");
  ClickCell(HeaderRow, Amy);
  // Asserted, so the checks by index below never reach past the submenu.
  ASSERT_EQ(w.MnuPlayers.Count(), 2);
  EXPECT_EQ(w.MnuPlayers(0).Caption(), "amy");
  EXPECT_TRUE(w.MnuPlayers(0).Checked()) << "the column's player, ignoring case";
  EXPECT_EQ(w.MnuPlayers(1).Caption(), "Cal");
  EXPECT_FALSE(w.MnuPlayers(1).Checked());
  std::vector<std::string> add;
  for (vb::Menu* m : w.MnuAdd.Members()) add.push_back(m->Caption());
  EXPECT_EQ(add, (std::vector<std::string>{"All &Players", "-", "Bea", "Zed"}));
  // The captions use the column's header text "Amy", not the stored "amy".
  EXPECT_EQ(w.MnuPlayer(0).Caption(), "&Edit Amy");
  EXPECT_EQ(w.MnuPlayer(1).Caption(), "&Remove Amy");
  EXPECT_EQ(w.EditRow, HeaderRow);
  EXPECT_EQ(w.EditCol, Amy);
}

TEST_F(PlayerPopupTest, TheChosenCommandRunsWhileTheMenuIsMarkedOpen) {
  StorePlayer({"Amy", 0, 0, -1, -1, "On"});
  SetPlayerColumn(Amy, "Amy", {});
  int markSeen = -1;
  w.MnuPlayer(0).Click = [&] { markSeen = w.ChkPopUp.Value(); };
  host.ExpectPopupMenu("Edit Amy");
  ClickCell(HeaderRow, Amy);
  EXPECT_EQ(markSeen, 1);
  EXPECT_EQ(w.ChkPopUp.Value(), 0);
}

// A click in any row of the free column 6 gives the same menu and moves the grid's row and the
// edit cell to that column's header.
TEST_F(PlayerPopupTest, AFreeColumnOffersOnlyNewAndAddPlayer) {
  StorePlayer({"Amy", 0, 0, -1, -1, "On"});
  StorePlayer({"Bea", 0, 0, -1, -1, "Off"});
  for (int row : {HeaderRow, WeekScoreRow, 4, TieBreakerRow}) {
    SCOPED_TRACE(row);
    host.ExpectPopupMenu("");
    ClickCell(row, 6);
    host.Verify();
    EXPECT_EQ(PlayerMenuShown(), (std::vector<bool>{false, false, false, true, true, false, false, false}));
    EXPECT_EQ(w.FlexGrid.Row(), HeaderRow);
    EXPECT_EQ(w.EditRow, HeaderRow);
    EXPECT_EQ(w.EditCol, 6);
  }
}

}  // namespace
}  // namespace vd::test
