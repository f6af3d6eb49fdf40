// The drive, folder and file lists over real folders: the drives offered, an unreadable one, the folders, and the
// file list's pattern, order and extended selection as the user and the program change it.
#include "platform/forms/file_lists.h"

#include <fstream>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/user_input.h"
#include "platform/vb_error.h"
#include "tests/support/file_kinds.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/step_watch.h"

namespace vb {
namespace {

namespace fs = std::filesystem;

struct FileWindow : Form {
  FileWindow() : Form("FrmFile") {
    // Two patterns separated by ';', and extended multi-selection, which the click and key tests
    // use.
    File1.SetPattern("*.txt;*.eml");
    File1.SetMultiSelect(vbMultiSelectExtended);
  }
  DriveListBox Drive1{*this, "Drive1"};
  DirListBox Dir1{*this, "Dir1"};
  FileListBox File1{*this, "File1"};
};

// Returns the number of a VbError thrown by call, or 0 when call returns normally; any other
// exception passes through.
int ErrorNumberOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const VbError& e) {
    return e.Number;
  }
  return 0;
}

class FileLists : public test::FormsTest {
protected:
  // Writes the text as the mount table that the drive list reads.
  void MountVolumes(const std::string& table) { std::ofstream(folders.MountTable()) << table; }

  // Writes each file with the content "x" into Program()/"Player Picks" and returns that folder.
  fs::path PicksFolder(std::initializer_list<const char*> files) {
    const fs::path picks = folders.Program() / "Player Picks";
    for (const char* f : files) folders.Write(picks / f, "x");
    return picks;
  }

  std::vector<std::string> Names(const FileListBox& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.ListCount(); ++i) names.push_back(list.List(i));
    return names;
  }

  std::vector<int> SelectedRows(const FileListBox& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.Selected(i)) rows.push_back(i);
    return rows;
  }
};

TEST_F(FileLists, TheDrivesAreHomeTheRootAndTheMountedVolumes) {
  MountVolumes(
      "/dev/sda1 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdb1 /media/ann/USB\\040Stick vfat rw 0 0\n"
      "tmpfs /mnt/scratch tmpfs rw 0 0\n"
      "/dev/sdc1 /run/media/ann/Disc iso9660 ro 0 0\n"
      "/dev/sdd1 /srv/data ext4 rw 0 0\n");
  FileWindow w;
  std::vector<std::string> drives;
  for (int i = 0; i < w.Drive1.ListCount(); ++i) drives.push_back(w.Drive1.List(i));
  // Home and "/" come first, then only the USB and disc mounts, with "\040" read as a space; the
  // proc, tmpfs and /srv/data lines are left out.
  EXPECT_EQ(drives, (std::vector<std::string>{folders.Home().string(), "/", "/media/ann/USB Stick",
                                              "/run/media/ann/Disc"}));
  // DriveOf picks the deepest drive that holds the path, so a path under home gives home and not
  // "/".
  EXPECT_EQ(DriveOf((folders.Home() / "Picks").string()), folders.Home().string()) << "the deepest drive holds it";
  EXPECT_EQ(DriveOf("/media/ann/USB Stick/picks"), "/media/ann/USB Stick");
  EXPECT_EQ(DriveOf(folders.Program().string()), "/");
}

TEST_F(FileLists, ChoosingADriveTakesTheDriveOfAPathAndRaisesChange) {
  FileWindow w;
  int changes = 0;
  w.Drive1.Change = [&] { ++changes; };
  // Starting from "/" makes the count before known; a path below home then picks the home drive at
  // index 0 and raises one Change.
  w.Drive1.SetDrive("/");
  const int before = changes;
  w.Drive1.SetDrive((folders.Home() / "Mail").string());
  EXPECT_EQ(w.Drive1.Drive(), folders.Home().string());
  EXPECT_EQ(w.Drive1.ListIndex(), 0);
  EXPECT_EQ(changes, before + 1);
  w.Drive1.SetDrive(folders.Home().string());
  EXPECT_EQ(changes, before + 1) << "the same drive is no change";
  // An unknown drive raises 68 and leaves Drive as it was.
  EXPECT_EQ(ErrorNumberOf([&] { w.Drive1.SetDrive("a:"); }), 68);
  EXPECT_EQ(w.Drive1.Drive(), folders.Home().string());
}

TEST_F(FileLists, AVolumeThatCannotBeReadIsNotReady) {
  // A volume the table lists whose folder is gone, as a disc pulled out without unmounting.
  MountVolumes("/dev/sdz1 /media/" + folders.Root().filename().string() + " vfat rw 0 0\n");
  FileWindow w;
  // The listed mount point has no folder and becomes the third drive, after home and root.
  ASSERT_EQ(w.Drive1.ListCount(), 3);
  const std::string volume = w.Drive1.List(2);
  w.Drive1.SetDrive(volume);  // the user's choice is taken; reading it is the folder list's
  EXPECT_EQ(w.Drive1.Drive(), volume);
  w.Dir1.SetPath(folders.Program().string());
  // Reading the missing volume raises 71, and a missing folder on a readable drive raises 76; both
  // leave Path unchanged.
  EXPECT_EQ(ErrorNumberOf([&] { w.Dir1.SetPath(volume); }), 71);
  EXPECT_EQ(ErrorNumberOf([&] { w.Dir1.SetPath((folders.Program() / "missing").string()); }), 76);
  EXPECT_EQ(w.Dir1.Path(), folders.Program().string());
}

TEST_F(FileLists, FolderListShowsSubfoldersAndItsOwnFolderUpToTheRoot) {
  fs::create_directories(folders.Program() / "Vandreth 2024" / "Reports");
  fs::create_directories(folders.Program() / "Player Picks");
  fs::create_directories(folders.Program() / ".cache");
  FileWindow w;
  int changes = 0;
  w.Dir1.Change = [&] { ++changes; };
  w.Dir1.SetPath(folders.Program().string() + "/");
  // The trailing slash is accepted; only the two visible subfolders count, ".cache" is left out,
  // and "Player Picks" sorts first.
  ASSERT_EQ(w.Dir1.ListCount(), 2);
  EXPECT_EQ(w.Dir1.List(0), (folders.Program() / "Player Picks").string());
  // Negative indexes walk up from the folder: -1 is the folder itself, -2 its parent, and any
  // deeper index gives "/".
  EXPECT_EQ(w.Dir1.List(-1), folders.Program().string());
  EXPECT_EQ(w.Dir1.List(-2), folders.Root().string());
  EXPECT_EQ(w.Dir1.List(-100), "/");
  EXPECT_EQ(changes, 1);
}

TEST_F(FileLists, FileListShowsMatchingVisibleFilesInNameOrder) {
  const fs::path picks = PicksFolder({"Zed.txt", "amy.EML", "Bob.txt", "notes.doc", ".hidden.txt"});
  FileWindow w;
  int changes = 0;
  w.File1.PathChange = [&] { ++changes; };
  w.File1.SetPath(picks.string());
  // Names sort ignoring case; "notes.doc" fails the pattern and ".hidden.txt" stays out until
  // SetHidden(true).
  EXPECT_EQ(Names(w.File1), (std::vector<std::string>{"amy.EML", "Bob.txt", "Zed.txt"}));
  EXPECT_EQ(changes, 1);
  // After a path change no file has the focus, so FileName is empty.
  EXPECT_EQ(w.File1.ListIndex(), -1);
  EXPECT_EQ(w.File1.FileName(), "");
  w.File1.SetHidden(true);
  EXPECT_EQ(Names(w.File1), (std::vector<std::string>{".hidden.txt", "amy.EML", "Bob.txt", "Zed.txt"}));
  EXPECT_EQ(ErrorNumberOf([&] { w.File1.SetPath((picks / "none").string()); }), 76);
}

// Nothing that cannot be read is offered: a pipe, a device, a socket or a folder named like a picks file is left
// out; a link to a plain file and a huge plain file are files.
TEST_F(FileLists, FileListShowsPlainFilesOnly) {
  const fs::path picks = PicksFolder({"Bob.txt"});
  for (test::FileKind kind : test::AllFileKinds)
    ASSERT_NO_THROW(test::MakeFileOfKind(kind, picks / (std::string(test::FileKindName(kind)) + ".txt")));
  fs::create_symlink(picks / "Bob.txt", picks / "Linked.txt");
  FileWindow w;
  test::RunBounded("listing the folder", [&] { w.File1.SetPath(picks.string()); });
  // Of the kinds made with a .txt name, only these appear, together with the original file and the
  // link to it.
  EXPECT_EQ(Names(w.File1),
            (std::vector<std::string>{"Bob.txt", "Linked.txt", "SparseHundredMegabytes.txt", "Unreadable.txt"}));
}

TEST_F(FileLists, ClicksSelectOneToggleWithCtrlAndRangeWithShift) {
  FileWindow w;
  w.File1.SetPath(PicksFolder({"a.txt", "b.txt", "c.txt", "d.txt"}).string());
  w.Show();
  int clicks = 0;
  w.File1.Click = [&] { ++clicks; };
  // Trace: click 1 gives {1}, Ctrl-click 3 gives {1,3}, Ctrl-click 1 gives {3}, Shift-click 0
  // selects from the anchor at 1 to give {0,1}, click 2 gives {2}, and Shift-click 0 gives
  // {0,1,2}.
  const struct {
    int row;
    int shift;
    std::vector<int> selected;
  } steps[] = {{1, 0, {1}}, {3, vbCtrlMask, {1, 3}}, {1, vbCtrlMask, {3}}, {0, vbShiftMask, {0, 1}},
               {2, 0, {2}}, {0, vbShiftMask, {0, 1, 2}}};
  int expectedClicks = 0;
  for (const auto& step : steps) {
    ASSERT_TRUE(UserClickRow(w.File1, step.row, step.shift));
    EXPECT_EQ(SelectedRows(w.File1), step.selected) << "row " << step.row << " shift " << step.shift;
    EXPECT_EQ(w.File1.ListIndex(), step.row) << "the focus is on the clicked file";
    EXPECT_EQ(clicks, ++expectedClicks) << "one Click for each click";
  }
}

TEST_F(FileLists, ArrowKeysMoveTheFocusWithTheSelectionOrAloneWithCtrl) {
  FileWindow w;
  w.File1.SetPath(PicksFolder({"a.txt", "b.txt", "c.txt"}).string());
  w.Show();
  ASSERT_TRUE(UserClickRow(w.File1, 0));
  int clicks = 0;
  w.File1.Click = [&] { ++clicks; };
  // Down moves the focus and the selection to row 1, Ctrl+Down moves the focus alone to 2, and
  // Shift+Home selects from the anchor at 1 to row 0; each move raises a Click.
  ASSERT_TRUE(UserKey(w.File1, vbKeyDown));
  EXPECT_EQ(SelectedRows(w.File1), (std::vector<int>{1}));
  EXPECT_EQ(w.File1.ListIndex(), 1);
  ASSERT_TRUE(UserKey(w.File1, vbKeyDown, vbCtrlMask));
  EXPECT_EQ(SelectedRows(w.File1), (std::vector<int>{1})) << "Ctrl moves the focus alone";
  EXPECT_EQ(w.File1.ListIndex(), 2);
  ASSERT_TRUE(UserKey(w.File1, vbKeyHome, vbShiftMask));
  EXPECT_EQ(SelectedRows(w.File1), (std::vector<int>{0, 1})) << "from the anchor, the last file clicked or moved to";
  EXPECT_EQ(clicks, 3);
}

TEST_F(FileLists, TheProgramMovesTheFocusApartFromTheSelectionAndEachChangeClicks) {
  FileWindow w;
  w.File1.SetPath(PicksFolder({"a.txt", "b.txt", "c.txt"}).string());
  int clicks = 0;
  w.File1.Click = [&] { ++clicks; };
  // SetSelected and SetListIndex each raise Click, and the focus at row 2 leaves the selection at
  // {0} while FileName follows the focus.
  w.File1.SetSelected(0, true);
  w.File1.SetListIndex(2);
  EXPECT_EQ(SelectedRows(w.File1), (std::vector<int>{0}));
  EXPECT_EQ(w.File1.FileName(), "c.txt");
  EXPECT_EQ(clicks, 2);
  // SetSelection sets every flag and the focus in one call and raises one Click; the same call
  // again raises none.
  w.File1.SetSelection({false, true, true}, 1);
  EXPECT_EQ(SelectedRows(w.File1), (std::vector<int>{1, 2}));
  EXPECT_EQ(clicks, 3);
  w.File1.SetSelection({false, true, true}, 1);
  EXPECT_EQ(clicks, 3) << "nothing changed";
  folders.Write("program/Player Picks/b2.eml", "x");
  // Refresh rereads the folder, lists the new file in name order, and clears both the selection
  // and the focus.
  w.File1.Refresh();
  EXPECT_EQ(Names(w.File1), (std::vector<std::string>{"a.txt", "b.txt", "b2.eml", "c.txt"}));
  EXPECT_TRUE(SelectedRows(w.File1).empty());
  EXPECT_EQ(w.File1.ListIndex(), -1);
}

TEST(FilePatterns, MatchIgnoringCaseAcrossPatterns) {
  struct Case {
    const char* name;
    const char* patterns;
    bool match;
  } cases[] = {{"Amy.TXT", "*.txt;*.eml", true}, {"amy.eml", "*.txt; *.eml", true}, {"amy.doc", "*.txt;*.eml", false},
               {"Week1.txt", "Week?.txt", true}, {"Week12.txt", "Week?.txt", false}, {"x", "*.*", true}};
  // Matching ignores case, allows a space after ';', and '?' takes exactly one character, so
  // "Week12.txt" fails; "*.*" matches "x", which has no dot.
  for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.patterns), c.match) << c.name << " " << c.patterns;
}

}  // namespace
}  // namespace vb
