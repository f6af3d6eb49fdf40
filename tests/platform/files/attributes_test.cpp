// File attributes: read-only as the write bit, hidden and archive kept by the layer, across renames and copies.
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/attributes.h"
#include "platform/files/file_ops.h"
#include "tests/platform/files/files_fixture.h"
#include "tests/support/disk_steps.h"

namespace vb {
namespace {

using AttributesTest = test::FilesTest;

// A new file reads as archive alone and a folder as directory alone; a name that starts with a dot
// also reads as hidden, so ".profile" gives hidden plus archive with no SetAttr call.
TEST_F(AttributesTest, AFreshFileHasTheArchiveBitAndAFolderTheDirectoryBit) {
  EXPECT_EQ(GetAttr(Make("Season.vdr")), vbArchive);
  std::filesystem::create_directory(dir.path() / "Reports");
  EXPECT_EQ(GetAttr(dir / "Reports"), vbDirectory);
  EXPECT_EQ(GetAttr(Make(".profile")), vbHidden | vbArchive);
}

TEST_F(AttributesTest, SetAttrRoundTripsEveryCombination) {
  std::string path = Make("Vdrkeep.bck");
  // Each combination is read back straight after it is set, with system appearing only together
  // with hidden; the list ends on archive alone, so the loop leaves the file with the bits a fresh
  // file has.
  for (int bits : std::initializer_list<int>{vbNormal, vbReadOnly, vbHidden, vbArchive, vbHidden | vbArchive, vbReadOnly | vbHidden | vbArchive,
                   vbSystem | vbHidden, vbArchive}) {
    SetAttr(path, bits);
    EXPECT_EQ(GetAttr(path), bits) << bits;
  }
}

// The folder's store of attributes is a file like any the program makes: on the disk before it takes its name, and
// the name on the disk before the call returns.
TEST_F(AttributesTest, TheirStoreIsPutInPlaceForGood) {
  const std::string path = Make("Vdrkeep.bck");
  const std::string store = dir / ".vandreth-attributes";
  // Both combinations carry bits that a fresh file lacks, so each SetAttr must write the store. A
  // new DiskSteps in each pass counts only that pass's steps.
  for (int bits : {vbHidden | vbArchive, vbSystem | vbHidden}) {
    SCOPED_TRACE(bits);
    test::DiskSteps steps;
    SetAttr(path, bits);
    // Exactly one rename lands on the store per call, and it must have been synced as the comment
    // above requires.
    EXPECT_EQ(steps.RenamesOnto(store), 1);
    EXPECT_TRUE(steps.EveryRenameOntoIsSynced(store));
    EXPECT_EQ(GetAttr(path), bits);
  }
}

TEST_F(AttributesTest, ReadOnlyIsTheWriteBit) {
  std::string path = Make("Schedule.crd");
  SetAttr(path, vbReadOnly | vbArchive);
  struct stat st{};
  ::stat(path.c_str(), &st);
  // Read-only clears the write bit for user, group and others alike, not only for the owner.
  EXPECT_EQ(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH), 0u);
  SetAttr(path, vbArchive);
  ::stat(path.c_str(), &st);
  // Taking read-only off gives the owner's write bit back; only that bit is checked.
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(GetAttr(path), vbReadOnly | vbArchive);
}

TEST_F(AttributesTest, HiddenFollowsARenameAndACopy) {
  std::string path = Make("a.bck");
  SetAttr(path, vbHidden | vbArchive);
  // Hidden goes with the file through Name and then through FileCopy.
  Name(path, dir / "b.bck");
  EXPECT_EQ(GetAttr(dir / "b.bck"), vbHidden | vbArchive);
  FileCopy(dir / "b.bck", dir / "c.bck");
  EXPECT_EQ(GetAttr(dir / "c.bck"), vbHidden | vbArchive);
  // A new file made at the old name starts with archive alone, so no hidden bit was left behind
  // under "a.bck".
  Make("a.bck");
  EXPECT_EQ(GetAttr(dir / "a.bck"), vbArchive);
}

TEST_F(AttributesTest, AFileReplacedBehindOurBackLosesItsOldBits) {
  std::string path = Make("x.vdr");
  SetAttr(path, vbHidden);
  ::unlink(path.c_str());
  Make("x.vdr");
  EXPECT_EQ(GetAttr(path), vbArchive);
}

TEST_F(AttributesTest, DefaultBitsLeaveNoStoreBehind) {
  std::string path = Make("x.vdr");
  SetAttr(path, vbHidden);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ".vandreth-attributes"));
  // Archive alone is the default for a file, and with the only non-default file back at defaults,
  // the store file is gone.
  SetAttr(path, vbArchive);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".vandreth-attributes"));
}

TEST_F(AttributesTest, MissingFilesRaiseFileOrPathNotFound) {
  // 53 for a missing file in a folder that exists, and 76 when the folder itself is missing.
  EXPECT_EQ(ErrorOf([&] { GetAttr(dir / "none.vdr"); }), 53);
  EXPECT_EQ(ErrorOf([&] { SetAttr(dir / "none.vdr", vbArchive); }), 53);
  EXPECT_EQ(ErrorOf([&] { GetAttr(dir / "no folder/none.vdr"); }), 76);
}

TEST_F(AttributesTest, BackslashPathsReachTheSameFile) {
  std::filesystem::create_directory(dir.path() / "Season");
  Make("Season/Schedule.crd");
  // The folder keeps its slashes, but the part after it uses backslashes; SetAttr must reach the
  // same file that GetAttr later reads by slashes.
  SetAttr(dir.path().string() + "\\Season\\Schedule.crd", vbHidden);
  EXPECT_EQ(GetAttr(dir / "Season/Schedule.crd"), vbHidden);
}

}  // namespace
}  // namespace vb
