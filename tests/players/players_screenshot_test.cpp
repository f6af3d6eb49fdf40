// Pictures of the player columns on a virtual X display (offscreen when Xvfb is missing): the saved week's players
// put in order Z to A from the Players menu, and then one of them removed through the player menu.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "app/window/menu_design.h"
#include "grid/week/week_grid_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "platform/qt/form_face.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/screenshot.h"

namespace vd::test {
namespace {

class PlayersScreenshotTest : public SavedWeekTest {
protected:
  void SetUp() override { StartOnSavedWeek(); }
  // The header cells as the grid's widget shows them, columns 3 to 6.
  std::vector<std::string> ShownHeaders() {
    auto* table = qobject_cast<QTableView*>(GridTable());
    std::vector<std::string> names;
    for (int c = FirstPlayerColumn; c <= FirstPlayerColumn + 3; ++c)
      names.push_back(table->model()->index(HeaderRow, c).data().toString().toStdString());
    return names;
  }
  QImage Picture(const std::string& name) { return vb::test::SaveScreenArea(Face(w).frameGeometry(), name); }
};

TEST_F(PlayersScreenshotTest, ThePlayersInOrderAndOneRemoved) {
  w.MnuAllPlayers.RaiseClick();
  ASSERT_TRUE(vb::UserChoose(w.MnuPlayerPos(1)));
  EXPECT_EQ(ShownHeaders(), (std::vector<std::string>{"Cid", "Bob", "Ann", ""}));
  EXPECT_FALSE(Picture("screen_players_z_to_a").isNull());
  host.ExpectPopupMenu("Remove Bob");
  host.ExpectMsgBox("Remove BOB from the current week?", vb::vbYes);
  host.ExpectMsgBox("Do you want to delete BOB from the current season?", vb::vbNo);
  w.FlexGrid.UserMouseDown(HeaderRow, 4, vb::vbLeftButton, 0);
  host.Verify();
  EXPECT_EQ(ShownHeaders(), (std::vector<std::string>{"Cid", "Ann", "", ""}));
  EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, 4).rfind("Bears", 0), 0u) << "Ann's picks came along";
  EXPECT_EQ(w.FlexGrid.TextMatrix(FirstGameRow, 5), "");
  EXPECT_FALSE(Picture("screen_players_bob_removed").isNull());
}

}  // namespace
}  // namespace vd::test
