// One player's picks commands: the picks menu's Get and Paste Picks, and the picks files window's one-file request
// for the chosen player, through the form model on a real season and picks folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/picks_chooser.h"
#include "grid/picks_menu.h"
#include "picks/player_picks_commands.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "tests/picks/batch_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Adds two helpers that drive one player's request as the user would: through the picks pop-up on
// the grid, or through the picks files window.
class OnePlayersPicks : public BatchTest {
protected:
  // The picks menu opened on the player's column and the item chosen.
  void ChooseFromPicksMenu(const std::string& player, const std::string& caption) {
    PointAt(player);
    // The scripted host answers the pop-up with this caption, so the expectation is set before
    // ShowPicksMenu opens the menu.
    host.ExpectPopupMenu(caption);
    ShowPicksMenu(w, 0);
  }
  // The file selected in the picks files window, its player chosen and "&Get Picks" clicked.
  void RequestOneFile(const std::string& file, const std::string& player) {
    // Opening only when the window is not shown lets two requests in a row reuse the same window
    // and its list.
    if (!w.picks().WindowShown()) Open();
    ClickFile(file);
    ASSERT_TRUE(vb::UserChoose(Window().CmbPlayers, Entry(player)));
    ASSERT_TRUE(vb::UserClick(Window().CmdFile(GetPicksButton)));
    // The tests expect ChkPicks to read 0 after every request, whether the file was read, refused
    // or not found.
    EXPECT_EQ(w.ChkPicks.Value(), 0);
  }
};

TEST_F(OnePlayersPicks, PastingTenThousandCharactersParsesAndOneMoreOnlyTells) {
  // "Detroit 5" is 9 characters, padded with 9991 blanks to exactly 10000, the largest clipboard
  // text that is still parsed.
  vb::Clipboard.SetText("Detroit 5" + std::string(10000 - 9, ' '));
  ChooseFromPicksMenu("Ann", "Paste Picks");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");

  // "Miami 7" has 7 characters, plus 9994 blanks makes 10001, one over the limit, so only the size
  // message shows and Ann's column keeps its earlier pick.
  vb::Clipboard.SetText("Miami 9" + std::string(10001 - 7, ' '));
  host.ExpectPopupMenu("Paste Picks");
  host.ExpectMsgBox("Clipboard Data Size: 10001 Bytes.\nClipboard Data cannot be over 10000 Bytes.", vb::vbOK,
                    "Vandreth");
  ShowPicksMenu(w, 0);
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbInformation) << "no picks window, no browser: not system-modal";
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Ann", 2), "");
}

TEST_F(OnePlayersPicks, GetPicksReadsAnEmlFileAndAnotherExtensionOpensThePicksWindow) {
  // The caption is matched with its trailing blanks, as the pop-up writes it.
  ChooseFromPicksMenu("Ann", "Get Picks      ");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5") << "Ann.eml";
  EXPECT_FALSE(w.picks().WindowShown());

  WritePicksFile("Bob.doc", "Miami 9");  // the first file named Bob.*
  // Bob.doc is neither .txt nor .eml, so nothing is read into Bob's column and the picks files
  // window opens instead.
  ChooseFromPicksMenu("Bob", "Get Picks      ");
  EXPECT_EQ(Pick("Bob", 1), "");
  EXPECT_TRUE(w.picks().WindowShown());
}

TEST_F(OnePlayersPicks, TwoRequestsInARowBothRunAndAnOutOfViewColumnComesToTheFront) {
  // Ten more players widen the grid so that Zed's column lies beyond the visible width.
  std::vector<SeasonPlayer> more;
  for (const char* name : {"Dan", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon", "Kim", "Lee", "Zed"})
    more.push_back({name, true});
  StorePlayers(more);
  LoadShownWeek();
  store.SetWeekGames();
  // Holds only while Zed's column is not wholly inside the grid, so the request below has to bring
  // it forward.
  ASSERT_FALSE(w.FlexGrid.ColIsVisible(ColumnOf("Zed")) &&
               w.FlexGrid.ColPos(ColumnOf("Zed")) + w.FlexGrid.ColWidth(ColumnOf("Zed")) <= w.FlexGrid.Width());
  RequestOneFile("Zed.txt", "Zed");
  EXPECT_EQ(ColumnOf("Zed"), FirstPlayerColumn);
  EXPECT_EQ(Pick("Zed", 1), "Detroit 5");

  // The second read replaces the whole column: game 1 is emptied and game 2 takes the new pick.
  WritePicksFile("Zed.txt", "Miami 9");
  RequestOneFile("Zed.txt", "Zed");
  EXPECT_EQ(Pick("Zed", 2), "Miami 9");
  EXPECT_EQ(Pick("Zed", 1), "");
}

TEST_F(OnePlayersPicks, AFileOverTheLimitOnlyTells) {
  // 9 + 3065 = 3074 bytes, two over the 3072-byte limit, so the size message names 3074.
  WritePicksFile("Bob.txt", "Detroit 5" + std::string(3074 - 9, ' '));
  host.ExpectMsgBox("File size: 3074 Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).", vb::vbOK,
                    "Vandreth");
  RequestOneFile("Bob.txt", "Bob");
  EXPECT_EQ(Pick("Bob", 1), "");
}

TEST_F(OnePlayersPicks, APlayerOfEarlierWeeksIsAddedOnYesAndNoChangesNothing) {
  StorePlayers({{"Carl", false}});
  WritePicksFile("Carl.txt", "Miami 9");
  Open();
  Window().CmbPlayers.AddItem("Carl");  // a chooser out of step with the grid
  // Answering No leaves the week's players unchanged; the second round answers Yes, adds Carl as a
  // fourth player and reads his file.
  host.ExpectMsgBox("The player name CARL has been used in previous weeks.", vb::vbNo, "Vandreth");
  RequestOneFile("Carl.txt", "Carl");
  EXPECT_EQ(WeekPlayers(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));

  host.ExpectMsgBox("The player name CARL has been used in previous weeks.", vb::vbYes, "Vandreth");
  RequestOneFile("Carl.txt", "Carl");
  ASSERT_EQ(WeekPlayers().size(), 4u);
  EXPECT_EQ(Pick("Carl", 2), "Miami 9");
  // Redraw is on again once the column has been added and filled.
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

TEST_F(OnePlayersPicks, ANameOfNobodyTellsOfTheLimitAndAVanishedFileSaysNothing) {
  Open();
  Window().CmbPlayers.AddItem("Xavier");
  // An entry naming no player of the season is refused, and Get Picks stays disabled afterwards.
  host.ExpectMsgBox("There is no player named XAVIER in the current season.", vb::vbOK, "Vandreth");
  RequestOneFile("Zed.txt", "Xavier");
  EXPECT_FALSE(Window().CmdFile(GetPicksButton).Enabled());

  ClickFile("Bob.txt");
  // The file is removed after it was selected, so the request finds nothing: no message, no pick,
  // and the list reloads to Ann.eml and Zed.txt.
  fs::remove(PicksPath("Bob.txt"));
  ASSERT_TRUE(vb::UserChoose(Window().CmbPlayers, Entry("Bob")));
  ASSERT_TRUE(vb::UserClick(Window().CmdFile(GetPicksButton)));
  EXPECT_EQ(w.ChkPicks.Value(), 0);
  EXPECT_EQ(Pick("Bob", 1), "");
  EXPECT_EQ(Window().File1.ListCount(), 2) << "the list refreshed";
}

}  // namespace
}  // namespace vd::test
