// The picks files window's "Get Picks For:" chooser kept in step with the grid's players while that window is
// shown: rebuilt by Add All, a new name added and selected, a renamed one replaced, and nothing touched while the
// window is hidden.
#include <gtest/gtest.h>

#include "app/window/menu_design.h"
#include "picks/picks_files_window.h"
#include "picks/picks_import.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/user_input.h"
#include "tests/players/players_fixture.h"

namespace vd::test {
namespace {

// Bob alone is in the week, in column 3; Ann and Cid are season players outside it. SetUp opens
// the picks files window from the Players menu, so its chooser is shown in each test.
class PicksChooser : public PlayersTest {
protected:
  void SetUp() override {
    PlayersTest::SetUp();
    StorePlayers({{"Bob", true}, {"Ann"}, {"Cid"}});
    LoadShownWeek();
    ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(PlayerPicksItem)));
    ASSERT_NE(w.picks().Window(), nullptr);
  }
  FrmFile& Picks() const { return *w.picks().Window(); }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < Picks().CmbPlayers.ListCount(); ++i) items.push_back(Picks().CmbPlayers.List(i));
    return items;
  }
  std::string Selected() const { return Picks().CmbPlayers.List(Picks().CmbPlayers.ListIndex()); }
  void Name(const std::string& name) {
    ASSERT_TRUE(vb::UserType(w.TxtName, name));
    ASSERT_TRUE(vb::UserKey(w.TxtName, vb::vbKeyReturn));
  }
  // The three entries that every expected list starts with, ahead of the player names.
  const std::vector<std::string> fixed = {"", "   Player Named Files", "**************************"};
};

// Zoe takes column 4 and is added and selected. Renaming Zoe from that header's menu swaps the
// entry for Abe, which sorts ahead of Bob. Add All then rebuilds the list from the grid's players,
// bringing in Ann and Cid.
TEST_F(PicksChooser, FollowsTheNewRenamedAndAddedPlayers) {
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(NewPlayerItem)));
  Name("Zoe");
  EXPECT_EQ(Items(), (std::vector<std::string>{fixed[0], fixed[1], fixed[2], "Bob", "Zoe"}));
  EXPECT_EQ(Selected(), "Zoe");
  host.ExpectPopupMenu("Edit Zoe");
  w.FlexGrid.UserMouseDown(HeaderRow, 4, vb::vbLeftButton, 0);
  Name("Abe");
  EXPECT_EQ(Items(), (std::vector<std::string>{fixed[0], fixed[1], fixed[2], "Abe", "Bob"}));
  EXPECT_EQ(Selected(), "Abe");
  ASSERT_TRUE(vb::UserChoose(w.MnuPlayerAdd(0)));
  EXPECT_EQ(Items(), (std::vector<std::string>{fixed[0], fixed[1], fixed[2], "Abe", "Ann", "Bob", "Cid"}))
      << "rebuilt from the grid's players";
}

// While the window is hidden, neither Zoe's joining nor Add All changes the list.
TEST_F(PicksChooser, IsLeftAloneWhileThePicksWindowIsHidden) {
  Picks().Hide();
  const std::vector<std::string> before = Items();
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(NewPlayerItem)));
  Name("Zoe");
  ASSERT_TRUE(vb::UserChoose(w.MnuPlayerAdd(0)));
  EXPECT_EQ(w.FlexGrid.TextMatrix(HeaderRow, 4), "Zoe");
  EXPECT_EQ(Items(), before);
}

}  // namespace
}  // namespace vd::test
