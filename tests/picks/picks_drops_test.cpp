// Picks files dropped on the grid and on the picks files window's list, as the platform delivers the drop: where a
// single file goes, what other files do, and the copying into the list's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "picks/picks_drops.h"
#include "picks/picks_file_names.h"
#include "platform/forms/constants.h"
#include "platform/forms/drop_data.h"
#include "platform/forms/services.h"
#include "tests/picks/batch_fixture.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Fixture for drops on the grid and on the picks files window's list. Grid drops are aimed by x
// alone.
class DroppedPicks : public BatchTest {
protected:
  // Aims 20 units right of a column's left edge, which lands inside any column wider than that.
  float XOf(int col) const { return static_cast<float>(w.FlexGrid.ColPos(col) + 20); }
  float XOf(const std::string& player) const { return XOf(ColumnOf(player)); }
  // Writes under outside/ in the test root, away from the picks folder, and returns the path. The
  // relative part may hold subfolders, as with Ann.Lee/Bob.txt.
  std::string Outside(const std::string& relative, const std::string& text) {
    return folders.Write("outside/" + relative, text).string();
  }
  // By default the drop offers both copy and move. A drop offering copy alone copies nothing, as
  // the copying test shows.
  void DropOnList(const std::vector<std::string>& paths, int effect = vb::vbDropEffectCopy | vb::vbDropEffectMove) {
    vb::DropData data{paths, effect};
    Window().File1.UserDrop(data, vb::vbLeftButton, 0, 0, 0);
  }
};

// A file named after a week player fills his column wherever it lands, even on the visitor column
// or on Cid's. Cid's column stays empty.
TEST_F(DroppedPicks, AFileNamedAfterAWeekPlayerGoesToHimWherever) {
  DropOnGrid({Outside("Ann.txt", "Miami 9")}, XOf(VisitorColumn));
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");
  DropOnGrid({Outside("Ann.txt", "Denver 8")}, XOf("Cid"));
  EXPECT_EQ(Pick("Ann", 3), "Denver 8");
  EXPECT_EQ(Pick("Cid", 3), "");
}

// Carl played in earlier weeks but is not in this week's list. Answering No reads his file into
// Bob's column, where it was dropped. Answering Yes adds Carl as a fourth week player and reads it
// into his own column, and the grid is left redrawing.
TEST_F(DroppedPicks, APlayerOfEarlierWeeksIsOfferedAndNoReadsIntoTheColumnDroppedOn) {
  StorePlayers({{"Carl", false}});
  const std::string carl = Outside("Carl.txt", "Miami 9");
  host.ExpectMsgBox("The player name CARL has been used in previous weeks.", vb::vbNo, "Vandreth");
  DropOnGrid({carl}, XOf("Bob"));
  EXPECT_EQ(Pick("Bob", 2), "Miami 9");

  host.ExpectMsgBox("The player name CARL has been used in previous weeks.", vb::vbYes, "Vandreth");
  DropOnGrid({carl}, XOf("Bob"));
  ASSERT_EQ(WeekPlayers().size(), 4u);
  EXPECT_EQ(Pick("Carl", 2), "Miami 9");
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

// A file with an unknown name is read only into the player column it lands on. Nothing is read on
// a free header column, on the visitor, home or winner columns, or past the grid, and no player is
// added.
TEST_F(DroppedPicks, AFileOfNobodyGoesOnlyToAPlayerColumnItIsDroppedOn) {
  const std::string xavier = Outside("Xavier.txt", "Miami 9");
  DropOnGrid({xavier}, XOf("Bob"));
  EXPECT_EQ(Pick("Bob", 2), "Miami 9");
  w.FlexGrid.SetTextMatrix(GameRowOf(2), ColumnOf("Bob"), "");
  const int freeColumn = ColumnOf("Cid") + 1;
  ASSERT_EQ(w.FlexGrid.TextMatrix(HeaderRow, freeColumn), "");
  const int last = w.FlexGrid.Cols() - 1;
  // The point is 100 units past the right edge of the last column: ColPos plus ColWidth plus 100.
  const float pastTheLast = static_cast<float>(w.FlexGrid.ColPos(last) + w.FlexGrid.ColWidth(last) + 100);
  for (float x : {XOf(freeColumn), XOf(VisitorColumn), XOf(HomeColumn), XOf(WinnerColumn), pastTheLast}) {
    DropOnGrid({xavier}, x);
    for (const char* player : {"Ann", "Bob", "Cid"}) EXPECT_EQ(Pick(player, 2), "") << player << " at " << x;
  }
  EXPECT_EQ(w.WeekPlayerList().ListCount(), 3);
}

TEST_F(DroppedPicks, FoldersAndOtherFilesAreLeftOutAndAloneTheyTell) {
  Open();
  fs::create_directories(folders.Root() / "outside" / "Ann.txt.d");
  WritePicksFile("Cid.txt", "Miami 9");  // not listed until the list is read again
  DropOnGrid({(folders.Root() / "outside" / "Ann.txt.d").string()}, XOf("Ann"));
  EXPECT_EQ(Window().File1.ListCount(), 4) << "the list refreshed";

  DropOnGrid({Outside("Notes.doc", "x"), Outside("Ann.txt", "Miami 9")}, XOf("Bob"));
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");

  host.ExpectMsgBox("Invalid file format.\n\nA player picks file must be in one of the following formats:", vb::vbOK,
                    "Vandreth");
  DropOnGrid({Outside("Notes.doc", "x")}, XOf("Bob"));
}

// Only the file's own name routes it. The folder Ann.Lee does not send it to Ann, and Bob.txt goes
// to Bob though dropped on Cid.
TEST_F(DroppedPicks, AFolderNamedLikeAPlayerRoutesNobody) {
  DropOnGrid({Outside("Ann.Lee/Bob.txt", "Miami 9")}, XOf("Cid"));
  EXPECT_EQ(Pick("Bob", 2), "Miami 9");
  EXPECT_EQ(Pick("Ann", 2), "");
}

// RepairDroppedPath collapses a doubled slash, and a drop whose path has one is still read.
TEST_F(DroppedPicks, ADoubledSlashIsRepaired) {
  EXPECT_EQ(RepairDroppedPath("/home//picks/Ann.txt"), "/home/picks/Ann.txt");
  const std::string ann = Outside("Ann.txt", "Miami 9");
  DropOnGrid({fs::path(ann).parent_path().string() + "//Ann.txt"}, XOf("Cid"));
  EXPECT_EQ(Pick("Ann", 2), "Miami 9");
}

// All eleven files, P0 to P10, are copied, so the list grows from 3 to 14. The pointer and both
// windows are given back afterwards. A file of another kind gets its own copy message.
TEST_F(DroppedPicks, FilesDroppedOnTheListAreCopiedIntoItsFolder) {
  Open();
  std::vector<std::string> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back(Outside("P" + std::to_string(i) + ".txt", "Detroit 5"));
  DropOnList(eleven);
  EXPECT_EQ(Window().File1.ListCount(), 3 + 11);
  EXPECT_TRUE(fs::exists(PicksPath("P10.txt")));
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(Window().Enabled());

  host.ExpectMsgBox("Invalid file format.\n\nOnly files in one of the following formats can be copied here.",
                    vb::vbOK, "Vandreth");
  DropOnList({Outside("Notes.doc", "x")});

  DropOnList({Outside("Cid.txt", "Miami 9")}, vb::vbDropEffectCopy);
  EXPECT_FALSE(fs::exists(PicksPath("Cid.txt"))) << "a drop offering the copy effect alone changes nothing";
}

// Dropping a listed file onto its own folder leaves its text whole. That failed copy stops the
// rest, so Cid.txt is not copied, and the main window is enabled again.
TEST_F(DroppedPicks, AFileDroppedOnItsOwnFolderStaysWhole) {
  Open();
  DropOnList({PicksPath("Bob.txt"), Outside("Cid.txt", "Miami 9")});
  std::ifstream bob(PicksPath("Bob.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bob), {}), "Detroit 5");
  EXPECT_FALSE(fs::exists(PicksPath("Cid.txt"))) << "the failed copy ends the copying";
  EXPECT_TRUE(w.Enabled());
}

// Choosing the many-files entry and dragging from the list turns the standard drag pointers off
// and shows a custom one while PicksListDrag is 1. The drop names only Bob and Zed, yet every
// player-named file in the folder is read. Completing the drag clears the flag and the pointer.
TEST_F(DroppedPicks, TwoFilesDraggedFromTheListReadThePlayerNamedFiles) {
  Open();
  WritePicksFile("Cid.txt", "Miami 9");
  Window().File1.Refresh();
  ASSERT_TRUE(vb::UserChoose(Window().CmbPlayers, Entry(ManyFilesEntry)));
  EXPECT_FALSE(Window().File1.UserDragFeedback(vb::vbDropEffectCopy)) << "the standard pointers are off";
  EXPECT_EQ(w.PicksListDrag, 1);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbCustom);
  DropOnGrid({"Bob.txt", "Zed.txt"}, XOf("Ann"));
  Window().File1.UserCompleteDrag(vb::vbDropEffectCopy);
  EXPECT_EQ(w.PicksListDrag, 0);
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5") << "every player-named file, not only the two dragged";
  EXPECT_EQ(Pick("Cid", 2), "Miami 9");
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

}  // namespace
}  // namespace vd::test
