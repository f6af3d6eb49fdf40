// Exists, copy, Kill, Name, folders, size and date, with the errors VB raises.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_listing.h"
#include "platform/text/date_time.h"
#include "tests/platform/files/files_fixture.h"

namespace vb {
namespace {

class FileOpsTest : public test::FilesTest {
protected:
  // Reads the whole file as bytes. A file that cannot be opened gives an empty string, because the
  // stream fails before any character is read.
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(FileOpsTest, FileExistsSeesHiddenFilesUnlessAskedForNormalOnly) {
  std::string visible = Make("VD.wav");
  std::string hidden = Make("VD1.wav");
  SetAttr(hidden, vbHidden);
  std::filesystem::create_directory(dir.path() / "Reports");
  EXPECT_TRUE(FileExists(visible));
  // By default a hidden file counts as existing; passing vbNormal asks for plain files only, and
  // then it does not.
  EXPECT_TRUE(FileExists(hidden));
  EXPECT_TRUE(FileExists(visible, vbNormal));
  EXPECT_FALSE(FileExists(hidden, vbNormal));
  // FileExists is false for a folder and FolderExists is false for a file, so each one looks only
  // at its own kind.
  EXPECT_FALSE(FileExists(dir / "Reports"));
  EXPECT_FALSE(FileExists(dir / "VD2.wav"));
  EXPECT_TRUE(FolderExists(dir / "Reports"));
  EXPECT_FALSE(FolderExists(visible));
}

TEST_F(FileOpsTest, FileCopyReplacesAnExistingFile) {
  std::string from = Make("Vdrkeep.bck", "compacted");
  std::string to = Make("Season.vdr", "old contents that are longer");
  SetAttr(from, vbHidden | vbArchive);
  FileCopy(from, to);
  EXPECT_EQ(Read(to), "compacted");
  // The copy also takes the source's attributes, hidden included.
  EXPECT_EQ(GetAttr(to), vbHidden | vbArchive);
  // Listing hidden files as well shows exactly the two names, so the copy left no other file in
  // the folder.
  EXPECT_EQ(ListFiles(dir.path().string(), "*.*", vbHidden), (std::vector<std::string>{"Season.vdr", "Vdrkeep.bck"}));
}

TEST_F(FileOpsTest, FileCopyErrors) {
  std::string from = Make("a.txt");
  std::string readOnly = Make("ro.txt", "keep");
  SetAttr(readOnly, vbReadOnly);
  std::string hidden = Make("hid.txt", "keep");
  SetAttr(hidden, vbHidden);
  std::filesystem::create_directory(dir.path() / "Folder");
  // Cases: a missing source gives 53 and a missing target folder 76; a read-only target, a hidden
  // target or a folder as target gives 75; copying a file onto itself gives 70.
  struct Case {
    std::string from, to;
    int error;
  } cases[] = {
      {dir / "none.txt", dir / "b.txt", 53},
      {from, dir / "no folder/b.txt", 76},
      {from, readOnly, 75},
      {from, hidden, 75},
      {from, dir / "Folder", 75},
      {from, from, 70},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { FileCopy(c.from, c.to); }), c.error) << c.from << " -> " << c.to;
  // The refused targets still hold their old bytes after every refusal.
  EXPECT_EQ(Read(readOnly), "keep");
  EXPECT_EQ(Read(hidden), "keep");
}

TEST_F(FileOpsTest, KillDeletesByNameOrPattern) {
  Make("Week 1.txt");
  Make("Week 2.TXT");
  Make("Week 1.wri");
  Kill(dir / "Week 1.wri");
  EXPECT_FALSE(FileExists(dir / "Week 1.wri"));
  // "Week 1.txt" and "Week 2.TXT" both match "*.txt", so Kill's pattern ignores case; listing with
  // vbHidden then finds nothing left.
  Kill(dir / "*.txt");
  EXPECT_TRUE(ListFiles(dir.path().string(), "*.*", vbHidden).empty());
}

TEST_F(FileOpsTest, KillRefusesHiddenReadOnlyAndMissingFiles) {
  std::string hidden = Make("Vdrkeep.bck");
  SetAttr(hidden, vbHidden | vbArchive);
  std::string readOnly = Make("Season.vdr");
  SetAttr(readOnly, vbReadOnly);
  // A hidden file is refused as though it were missing, with 53, while a read-only one gives 75.
  EXPECT_EQ(ErrorOf([&] { Kill(hidden); }), 53);
  EXPECT_EQ(ErrorOf([&] { Kill(readOnly); }), 75);
  EXPECT_EQ(ErrorOf([&] { Kill(dir / "none.vdr"); }), 53);
  // A pattern that matches nothing gives 53 as well.
  EXPECT_EQ(ErrorOf([&] { Kill(dir / "*.none"); }), 53);
  EXPECT_EQ(ErrorOf([&] { Kill(dir / "no folder/x.vdr"); }), 76);
  EXPECT_TRUE(FileExists(hidden));
  // Once hidden is cleared, the same file can be killed.
  SetAttr(hidden, vbArchive);
  Kill(hidden);
  EXPECT_FALSE(FileExists(hidden));
}

TEST_F(FileOpsTest, NameMovesAndRefusesToReplace) {
  std::string old = Make("Old.vdr", "season");
  std::filesystem::create_directory(dir.path() / "Sub");
  // Name moves a file into another folder as well as renaming it.
  Name(old, dir / "Sub/New.vdr");
  EXPECT_EQ(Read(dir / "Sub/New.vdr"), "season");
  EXPECT_FALSE(FileExists(old));
  Make("Taken.vdr", "other");
  // 58 when the new name is already taken; the taken file keeps its own bytes.
  EXPECT_EQ(ErrorOf([&] { Name(dir / "Sub/New.vdr", dir / "Taken.vdr"); }), 58);
  EXPECT_EQ(Read(dir / "Taken.vdr"), "other");
  EXPECT_EQ(ErrorOf([&] { Name(dir / "none.vdr", dir / "x.vdr"); }), 53);
  EXPECT_EQ(ErrorOf([&] { Name(dir / "Taken.vdr", dir / "no folder/x.vdr"); }), 76);
  // Name renames folders too.
  Name(dir / "Sub", dir / "Season 2");
  EXPECT_TRUE(FolderExists(dir / "Season 2"));
}

TEST_F(FileOpsTest, FoldersAreMadeAndRemovedWithVbErrors) {
  MkDir(dir / "Player Picks");
  EXPECT_TRUE(FolderExists(dir / "Player Picks"));
  // Making a folder that already exists gives 75; making one whose parent is missing gives 76.
  EXPECT_EQ(ErrorOf([&] { MkDir(dir / "Player Picks"); }), 75);
  EXPECT_EQ(ErrorOf([&] { MkDir(dir / "none/Reports"); }), 76);
  MkDirs(dir / "a/b/c");
  // MkDirs makes every missing level, and a second call on folders that already exist raises
  // nothing.
  MkDirs(dir / "a/b/c");
  EXPECT_TRUE(FolderExists(dir / "a/b/c"));
  Make("a/b/c/file.txt");
  // RmDir refuses a folder that holds a file with 75, and a missing folder with 76.
  EXPECT_EQ(ErrorOf([&] { RmDir(dir / "a/b/c"); }), 75);
  EXPECT_EQ(ErrorOf([&] { RmDir(dir / "none"); }), 76);
  RmDir(dir / "Player Picks");
  EXPECT_FALSE(FolderExists(dir / "Player Picks"));
}

TEST_F(FileOpsTest, ChDirMakesTheFolderCurrentForWhatStartsNext) {
  const auto was = std::filesystem::current_path();
  MkDir(dir / "Player Picks");
  ChDir(dir / "Player Picks");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir / "Player Picks"));
  // A failed ChDir leaves the current folder where it was.
  EXPECT_EQ(ErrorOf([&] { ChDir(dir / "none"); }), 76);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir / "Player Picks"));
  // The working folder belongs to the whole process, so it is put back for the tests that run
  // after this one.
  std::filesystem::current_path(was);
}

TEST_F(FileOpsTest, AFolderHoldingOnlyOurStoreCountsAsEmpty) {
  MkDir(dir / "Reports");
  std::string f = Make("Reports/x.wri");
  SetAttr(f, vbHidden);
  ::unlink(f.c_str());  // deleted behind our back: the store stays
  // The store remains, holding an entry for a file that no longer exists.
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "Reports/.vandreth-attributes"));
  // RmDir still removes the folder, and the store goes with it.
  RmDir(dir / "Reports");
  EXPECT_FALSE(FolderExists(dir / "Reports"));
}

TEST_F(FileOpsTest, FileLenAndFileDateTime) {
  std::string path = Make("VD.wav", std::string(2600, 'x'));
  // FileLen gives the byte count: 2600 here, and 0 for an empty file.
  EXPECT_EQ(FileLen(path), 2600);
  EXPECT_EQ(FileLen(Make("empty.txt", "")), 0);
  EXPECT_EQ(ErrorOf([&] { FileLen(dir / "none.wav"); }), 53);
  DateTime when = FileDateTime(path);
  DateTime now = Now();
  // The file was just written, so only its year and month are compared with Now.
  EXPECT_EQ(when.Year, now.Year);
  EXPECT_EQ(when.Month, now.Month);
}

}  // namespace
}  // namespace vb
