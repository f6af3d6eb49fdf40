// The mounted volumes read from a mount table: devices mounted under the places of removable and extra drives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/mounted_volumes.h"
#include "tests/support/folder_test.h"

namespace vb {
namespace {

class MountedVolumesTest : public test::FolderTest {
protected:
  void TearDown() override { ::unsetenv("VANDRETH_MOUNTS"); }
  // Writes the lines as a mount table and points VANDRETH_MOUNTS at it; TearDown unsets the
  // variable.
  void Table(const std::string& lines) {
    const std::string path = dir / "mounts";
    std::ofstream(path) << lines;
    ::setenv("VANDRETH_MOUNTS", path.c_str(), 1);
  }
};

TEST_F(MountedVolumesTest, DevicesUnderTheVolumePlacesInTableOrder) {
  // Only mount points under /media/, /mnt/ and /run/media/ are kept, with the octal escapes \040
  // and \011 turned into a space and a tab. The root, /srv, the bare /media/, the tmpfs mount at
  // /mnt/ram and the line that is not a full entry are all left out.
  Table(
      "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
      "/dev/sdb1 /media/ann/USB\\040Stick vfat rw 0 0\n"
      "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
      "/dev/sdd1 /run/media/ann/Disc\\011Two iso9660 ro 0 0\n"
      "tmpfs /mnt/ram tmpfs rw 0 0\n"
      "/dev/sde1 /srv ext4 rw 0 0\n"
      "/dev/sdf1 /media/ vfat rw 0 0\n"
      "broken line\n");
  EXPECT_EQ(MountedVolumes(),
            (std::vector<std::string>{"/media/ann/USB Stick", "/mnt/backup", "/run/media/ann/Disc\tTwo"}));
}

TEST_F(MountedVolumesTest, ATableThatCannotBeReadListsNone) {
  ::setenv("VANDRETH_MOUNTS", (dir / "none").c_str(), 1);
  // A table path that does not exist gives an empty list, not an error.
  EXPECT_TRUE(MountedVolumes().empty());
}

}  // namespace
}  // namespace vb
