// The Players menu's picks entries: the picks files window set up and shown with the current column's player
// chosen, closed for a week without games, and the question of Search For Picks.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/window/menu_design.h"
#include "app/window/options_window.h"
#include "picks/picks_help_list.h"
#include "picks/picks_import.h"
#include "picks/players_menu_picks.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "tests/picks/picks_window_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

using PlayerPicksEntry = PicksWindowTest;

TEST_F(PlayerPicksEntry, SetsTheWindowUpBesideTheMainWindowOnThePicksFolder) {
  // The current cell is put in Bob's column so the window preselects Bob when it opens.
  MoveQuietly(FirstGameRow, ColumnOf("Bob"));
  FrmFile& f = Open();
  EXPECT_EQ(f.Caption(), " Player Picks Files");
  std::vector<std::string> entries;
  for (int i = 0; i < f.CmbPlayers.ListCount(); ++i) entries.push_back(f.CmbPlayers.List(i));
  // A blank entry, a heading and a rule of stars come before the week's players.
  EXPECT_EQ(entries, (std::vector<std::string>{"", "   Player Named Files", "**************************", "Ann", "Bob",
                                               "Cid"}));
  EXPECT_EQ(Chosen(), "Bob");
  EXPECT_EQ(f.Dir1.Path(), PicksFolderPath());
  // Only .txt and .eml files are listed, which is why the fixture's notes.doc never shows.
  EXPECT_EQ(f.File1.Pattern(), "*.txt;*.eml");
  EXPECT_EQ(f.Left(), w.Left());
  EXPECT_EQ(f.Top(), w.Top());
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.Topmost());
  EXPECT_EQ(f.ActiveControl(), &f.File1);
  EXPECT_FALSE(f.CmdFile(GetPicksButton).Enabled());
  std::vector<std::string> help;
  for (int i = 0; i < f.List1.ListCount(); ++i) help.push_back(f.List1.List(i));
  EXPECT_EQ(help, PicksHelpList());
  // Opening the window also creates the season's Reports folder under the program folder.
  EXPECT_TRUE(fs::is_directory(folders.Program() / "Pool" / "Reports")) << "the season folders are made";
}

TEST_F(PlayerPicksEntry, PreselectsTheCurrentColumnsPlayerAlsoWhenTheWindowIsOpen) {
  MoveQuietly(FirstGameRow, ColumnOf("Ann"));
  FrmFile& f = Open();
  EXPECT_EQ(Chosen(), "Ann");
  ClickFile("Zed.txt");
  MoveQuietly(FirstGameRow, ColumnOf("Cid"));
  // A second Open while shown keeps the same window and its file selection but chooses the player
  // of the new current column.
  Open();
  EXPECT_EQ(&Window(), &f) << "the window shown is kept";
  EXPECT_EQ(Chosen(), "Cid");
  EXPECT_TRUE(f.File1.Selected(FileRow("Zed.txt")));
}

TEST_F(PlayerPicksEntry, AListOfOneFileHasItSelected) {
  // With Cid.txt the only listed file, the window selects it, chooses Cid from its name and
  // enables Get Picks at once.
  for (const char* file : {"Bob.txt", "Zed.txt", "Ann.eml"}) fs::remove(fs::path(PicksFolderPath()) / file);
  WritePicksFile("Cid.txt", "Miami 3");
  FrmFile& f = Open();
  EXPECT_EQ(f.File1.FileName(), "Cid.txt");
  EXPECT_TRUE(f.File1.Selected(0));
  EXPECT_EQ(Chosen(), "Cid");
  EXPECT_TRUE(f.CmdFile(GetPicksButton).Enabled());
}

TEST_F(PlayerPicksEntry, AWeekWithoutGamesClosesTheWindowAndDisablesTheItems) {
  FrmFile& f = Open();
  ASSERT_TRUE(f.Visible());
  // Clearing the home team of the first game row leaves the week without games as the menu item
  // checks it.
  w.FlexGrid.SetTextMatrix(FirstGameRow, HomeColumn, "");
  w.MnuAPlayers_Click(PlayerPicksItem);  // as the picks pop-up calls it
  EXPECT_EQ(w.picks().Window(), nullptr);
  EXPECT_FALSE(w.MnuAPlayers(PlayerPicksItem).Enabled());
  // Refreshing the Players menu keeps both the picks and the sheet items disabled, and the user's
  // choice of the item then fails.
  w.MnuAllPlayers_Click();
  EXPECT_FALSE(w.MnuAPlayers(PlayerPicksItem).Enabled());
  EXPECT_FALSE(w.MnuAPlayers(PlayerSheetItem).Enabled());
  EXPECT_FALSE(vb::UserChoose(w.MnuAPlayers(PlayerPicksItem)));
}

// Level 1 reads "the first level", higher levels "the first N levels", and only level 4 adds the
// note about its first folder.
TEST(SearchForPicksQuestion, NamesTheDepthOfTheSearch) {
  const std::string root = DriveSearchRoot();
  const std::string rest = " of folders on drive " + root +
                           " for Player Picks Files and move them to the 'Player Picks' folder of the program "
                           "folder.  If files already in this folder have the same name as found files, they will "
                           "be overwritten.";
  EXPECT_EQ(SearchForPicksQuestion(1), "Vandreth will search the first level" + rest);
  EXPECT_EQ(SearchForPicksQuestion(2), "Vandreth will search the first 2 levels" + rest);
  EXPECT_EQ(SearchForPicksQuestion(3), "Vandreth will search the first 3 levels" + rest);
  EXPECT_EQ(SearchForPicksQuestion(4), "Vandreth will search the first 4 levels" + rest +
                                           "\n\nNote: Only the 1st folder of the 4th level will be searched.");
}

using SearchForPicksEntry = PicksWindowTest;

TEST_F(SearchForPicksEntry, AsksWithTheOptionsLevelAndCancelMakesNoFolder) {
  // Both folders are removed first so the test can see whether the entry creates them.
  fs::remove_all(folders.Program() / "Player Picks");
  fs::remove_all(folders.Program() / "Pool" / "Reports");
  int searches = 0;
  // A counter stands in for the search, so the test sees whether it would run without walking the
  // drive.
  w.picks().SearchForPicks = [&] { ++searches; };
  w.options().OptFolders(1).SetValue(true);
  // Cancel on the level 1 question must leave both folders uncreated and the search not run.
  host.ExpectMsgBox("Vandreth will search the first level of folders on drive " + folders.Home().string() + "/ ",
                    vb::vbCancel, "Vandreth");
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(SearchForPicksItem)));
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbOKCancel + vb::vbInformation) << "no picks window: application-modal";
  EXPECT_FALSE(fs::exists(folders.Program() / "Player Picks"));
  EXPECT_FALSE(fs::exists(folders.Program() / "Pool" / "Reports"));
  EXPECT_EQ(searches, 0);

  // At level 4 the question carries the note; OK creates both folders and runs the search once.
  w.options().OptFolders(4).SetValue(true);
  host.ExpectMsgBox("Note: Only the 1st folder of the 4th level will be searched.", vb::vbOK, "Vandreth");
  ASSERT_TRUE(vb::UserChoose(w.MnuAPlayers(SearchForPicksItem)));
  EXPECT_TRUE(fs::is_directory(folders.Program() / "Player Picks"));
  EXPECT_TRUE(fs::is_directory(folders.Program() / "Pool" / "Reports"));
  EXPECT_EQ(searches, 1);
}

TEST_F(SearchForPicksEntry, IsSystemModalAndGivesTheGridTheFocusWhileThePicksWindowIsShown) {
  Open();
  // The question names 2 levels in this setup, where no folder level is set by the test.
  host.ExpectMsgBox("first 2 levels", vb::vbOK, "Vandreth");
  w.MnuAPlayers_Click(SearchForPicksItem);  // as the picks window's "&Search for Picks" asks for it
  // With the picks window shown, vbSystemModal is added to the OK/Cancel and Information flags,
  // unlike the application-modal question above.
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbOKCancel + vb::vbInformation + vb::vbSystemModal);
  // The grid takes the focus back from the picks window after the question.
  EXPECT_EQ(w.ActiveControl(), &w.FlexGrid);
}

}  // namespace
}  // namespace vd::test
