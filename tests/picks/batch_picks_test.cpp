// The batch of picks files through the picks files window and drops on the grid: which file of a player is read,
// the progress strip from the third file, the counter, the size limit, the file limit and an error part-way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window/picks_chooser.h"
#include "grid/editor_commits.h"
#include "picks/batch_picks.h"
#include "picks/picks_import.h"
#include "platform/files/attributes.h"
#include "platform/forms/constants.h"
#include "platform/forms/user_input.h"
#include "tests/picks/batch_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

using PicksBatch = BatchTest;

// True only when the name is listed and its selection equals `selected`; an unlisted name gives
// false, so a check for false also proves the file is listed.
bool Listed(const FrmFile& f, const std::string& name, bool selected) {
  for (int i = 0; i < f.File1.ListCount(); ++i)
    if (f.File1.List(i) == name) return f.File1.Selected(i) == selected;
  return false;
}

// Ann has both Ann.eml and Ann.txt: the expected "Detroit 5" is the .eml's, and the .txt stays
// unselected.
TEST_F(PicksBatch, PlayerNamedFilesReadTheEmlFileOfAPlayerWithBoth) {
  WritePicksFile("Ann.txt", "Chicago 7");
  WritePicksFile("Cid.txt", "Miami 9");
  GetPicksFor(ManyFilesEntry);
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5") << "Ann.eml, not Ann.txt";
  EXPECT_EQ(Pick("Bob", 1), "Detroit 5");
  EXPECT_EQ(Pick("Cid", 2), "Miami 9");
  EXPECT_TRUE(Listed(Window(), "Ann.eml", true));
  EXPECT_TRUE(Listed(Window(), "Ann.txt", false));
  EXPECT_TRUE(Listed(Window(), "Zed.txt", false)) << "named after nobody";
  // The singular or plural form of the counter follows the number of files read: three here, one
  // below.
  EXPECT_EQ(Counter(), "3 Player Files");
  EXPECT_TRUE(Window().Label1(1).Visible());
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_EQ(editRequests, (std::vector<EditRequest>{{CommitKind::TieBreakerStandings, true}}))
      << "the standings once, at the end";
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(Window().Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

// Under the Selected Files entry, the .txt beside a selected .eml is dropped from the selection,
// and so is a file named after no player.
TEST_F(PicksBatch, SelectedFilesDropTheTxtFileBesideTheEmlFileAndFilesNamedAfterNobody) {
  WritePicksFile("Ann.txt", "Chicago 7");
  Open();
  ClickFile("Ann.eml");
  ClickFile("Ann.txt", vb::vbCtrlMask);
  ClickFile("Zed.txt", vb::vbCtrlMask);
  ASSERT_EQ(Chosen(), SelectedFilesEntry);
  ASSERT_TRUE(vb::UserClick(Window().CmdFile(GetPicksButton)));
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_TRUE(Listed(Window(), "Ann.txt", false));
  EXPECT_TRUE(Listed(Window(), "Zed.txt", false));
  EXPECT_EQ(Pick("Bob", 1), "") << "not selected";
  EXPECT_EQ(Counter(), "1 Player File");
}

// Calls the batch directly, without the button; a .txt with no .eml beside it is read.
TEST_F(PicksBatch, ASelectedTxtFileAloneIsRead) {
  WritePicksFile("Ann.txt", "Chicago 7");
  Open();
  ClickFile("Ann.txt");
  GetPicksForPlayers(w, BatchSource::FromPicksWindow);
  EXPECT_EQ(Pick("Ann", 1), "Chicago 7");
}

// Among dropped files, the .eml is read whatever the order, and a file outside the picks folder is
// read by its full path.
TEST_F(PicksBatch, DroppedFilesReadTheEmlFileOfANameAndFilesOfTwoFolders) {
  WritePicksFile("Ann.txt", "Chicago 7");
  folders.Write("elsewhere/Cid.txt", "Miami 9");
  DropOnGrid({"Ann.txt", "Ann.eml", (folders.Root() / "elsewhere" / "Cid.txt").string()});
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Cid", 2), "Miami 9") << "no start position leaves a later folder out";
}

// "Ann" begins "Ann B" and "Ann C", yet each column takes only the file named exactly after its
// player.
TEST_F(PicksBatch, PrefixNamesAreEachReadFromTheirOwnFile) {
  StorePlayers({{"Ann B", true}, {"Ann C", true}});
  LoadShownWeek();
  store.SetWeekGames();
  WritePicksFile("Ann B.txt", "Miami 9");
  WritePicksFile("Ann C.txt", "Denver 8");
  GetPicksFor(ManyFilesEntry);
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Ann B", 2), "Miami 9");
  EXPECT_EQ(Pick("Ann C", 3), "Denver 8");
  EXPECT_EQ(Counter(), "4 Player Files");
}

// stripTexts and pausesWithStrip are filled by the fixture's pause hooks. They stay empty for two
// files. With three, the strip first says it is looking, ends on the count and is hidden after the
// run.
TEST_F(PicksBatch, TwoFilesShowNoStripAndThreeShowItFromTheThird) {
  fs::remove(PicksPath("Ann.eml"));
  WritePicksFile("Ann.txt", "Detroit 5");
  DropOnGrid({"Ann.txt", "Bob.txt"});
  EXPECT_EQ(pausesWithStrip, 0);
  EXPECT_TRUE(stripTexts.empty());

  WritePicksFile("Cid.txt", "Miami 9");
  DropOnGrid({"Ann.txt", "Bob.txt", "Cid.txt"});
  ASSERT_FALSE(stripTexts.empty());
  EXPECT_EQ(stripTexts.front(), "Looking for Player Files...");
  EXPECT_EQ(stripTexts.back(), "3 Player Files");
  EXPECT_FALSE(w.CancelNoticeShown()) << "a batch cannot be cancelled";
  EXPECT_FALSE(w.PicBar.Visible());
}

// Each text is "Detroit 5" (9 characters) padded with blanks: 9 + 3064 = 3073 is read, while 9 +
// 3065 = 3074 is skipped and deselected.
TEST_F(PicksBatch, TheLongestTextIsReadAndOneCharacterMoreIsSkippedAndDeselected) {
  WritePicksFile("Ann.eml", "Detroit 5" + std::string(3073 - 9, ' '));
  WritePicksFile("Bob.txt", "Detroit 5" + std::string(3074 - 9, ' '));
  GetPicksFor(ManyFilesEntry);
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Bob", 1), "");
  EXPECT_TRUE(Listed(Window(), "Bob.txt", false));
  EXPECT_EQ(Counter(), "1 Player File");
}

// An empty file still counts. It clears Bob's earlier picks and the guess of 45. Ann.eml is
// removed so that Bob's is the one file counted.
TEST_F(PicksBatch, AnEmptyFileEmptiesThePlayersPicksAndGuess) {
  ParseText("Bob", "Detroit 5 [45]");
  ASSERT_EQ(Guess("Bob"), "45");
  WritePicksFile("Bob.txt", "");
  fs::remove(PicksPath("Ann.eml"));
  GetPicksFor(ManyFilesEntry);
  EXPECT_EQ(Pick("Bob", 1), "");
  EXPECT_EQ(Guess("Bob"), "");
  EXPECT_EQ(Counter(), "1 Player File");
}

// 97 added players plus the week's others give 100 files in folder A, as asserted. Ann's 101st, in
// B, is left out after the message, so game 2 stays empty.
TEST_F(PicksBatch, AHundredAndOneDroppedFilesReadTheFirstHundredAfterTheMessage) {
  std::vector<SeasonPlayer> more;
  for (int i = 1; i <= 97; ++i) more.push_back({"P" + std::to_string(100 + i), true});
  StorePlayers(more);
  LoadShownWeek();
  store.SetWeekGames();
  std::vector<std::string> dropped;
  for (const std::string& player : WeekPlayers())
    dropped.push_back(folders.Write("A/" + player + ".txt", "Detroit 5").string());
  ASSERT_EQ(dropped.size(), 100u);
  dropped.push_back(folders.Write("B/Ann.txt", "Miami 9").string());
  host.ExpectMsgBox("There is a limit of 100 files when getting picks for more than one player.\n"
                    "Only the first 100 selected player files will be choosen.",
                    vb::vbOK, "Vandreth");
  DropOnGrid(dropped);
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5") << "the 101st file is left out";
  EXPECT_EQ(Pick("Ann", 2), "");
  EXPECT_EQ(Pick("P197", 1), "Detroit 5");
}

// The run stops at Bob's unreadable link. Ann's column, read before it, stays and is re-rated
// once; Cid's file is never read. The window is left with Get Picks disabled and the first entry
// chosen.
TEST_F(PicksBatch, AnErrorPartWayKeepsTheColumnsReadAndRecomputesThem) {
  WritePicksFile("Cid.txt", "Miami 9");
  // Bob's file cannot be read (a read of it fails even for root): the batch stops there.
  fs::remove(PicksPath("Bob.txt"));
  fs::create_symlink("/proc/self/mem", PicksPath("Bob.txt"));
  host.ExpectMsgBox("Vandreth has encountered an error with this player file:  'Bob.txt' (", vb::vbOK, "Vandreth");
  GetPicksFor(ManyFilesEntry);
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Cid", 2), "") << "after the error nothing more is read";
  EXPECT_EQ(editRequests, (std::vector<EditRequest>{{CommitKind::TieBreakerStandings, true}}))
      << "the column read is re-rated";
  EXPECT_FALSE(Window().CmdFile(GetPicksButton).Enabled());
  EXPECT_EQ(Window().CmbPlayers.ListIndex(), 0);
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

}  // namespace
}  // namespace vd::test
