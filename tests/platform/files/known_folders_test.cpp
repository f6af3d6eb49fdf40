// The known folders: overrides for tests, per-user defaults, made on first use; the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/files/file_ops.h"
#include "platform/files/known_folders.h"
#include "tests/support/temp_folder.h"

namespace vb {
namespace {

// These are all the variables the tests set. SetUp and TearDown clear every one, so no test sees a
// value set by another test or by the shell.
const char* const kVariables[] = {"VANDRETH_PROGRAM_DIR", "VANDRETH_WINDOWS_DIR", "VANDRETH_SYSTEM_DIR",
                                  "VANDRETH_FONTS_DIR",   "VANDRETH_DRIVE_ROOT",  "XDG_DATA_HOME",
                                  "VANDRETH_HOME_DIR"};

class SpecialFoldersTest : public testing::Test {
protected:
  void SetUp() override {
    for (const char* v : kVariables) ::unsetenv(v);
  }
  // Clearing again after each test keeps values set here out of later tests in the same process.
  void TearDown() override { SetUp(); }
  test::TempFolder dir;
};

TEST_F(SpecialFoldersTest, OverridesAreUsedAndMade) {
  struct Case {
    const char* variable;
    std::string (*folder)();
  } cases[] = {{"VANDRETH_WINDOWS_DIR", WindowsFolder},
               {"VANDRETH_SYSTEM_DIR", SystemFolder},
               {"VANDRETH_FONTS_DIR", FontsFolder}};
  for (const auto& c : cases) {
    // The wanted path lies two levels below the temporary folder, so each folder function must
    // make every missing level.
    std::string wanted = dir / (std::string(c.variable) + "/nested");
    ::setenv(c.variable, wanted.c_str(), 1);
    EXPECT_EQ(c.folder(), wanted);
    EXPECT_TRUE(FolderExists(wanted)) << c.variable;
  }
  ::setenv("VANDRETH_DRIVE_ROOT", (dir / "root").c_str(), 1);
  // DriveRoot gives the override with a slash added at the end.
  EXPECT_EQ(DriveRoot(), dir / "root" + "/");
  EXPECT_TRUE(FolderExists(dir / "root"));
}

TEST_F(SpecialFoldersTest, DefaultsLiveUnderTheUsersDataFolder) {
  ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  // Without overrides the folders sit under XDG_DATA_HOME: windows, system and root under
  // "vandreth", and fonts directly beneath it.
  EXPECT_EQ(WindowsFolder(), dir / "vandreth/windows");
  EXPECT_EQ(SystemFolder(), dir / "vandreth/system");
  EXPECT_EQ(FontsFolder(), dir / "fonts");
  // As with the override, the root ends in a slash.
  EXPECT_EQ(DriveRoot(), dir / "vandreth/root/");
  for (const char* sub : {"vandreth/windows", "vandreth/system", "fonts", "vandreth/root"})
    EXPECT_TRUE(FolderExists(dir / sub)) << sub;
}

TEST_F(SpecialFoldersTest, TheHomeFolderIsTheOverrideElseHome) {
  // HOME is saved so it can be put back at the end; if HOME was unset, it is put back as an empty
  // value.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", (dir / "me").c_str(), 1);
  EXPECT_EQ(HomeFolder(), dir / "me");
  ::setenv("VANDRETH_HOME_DIR", (dir / "ann/").c_str(), 1);
  // The override wins over HOME, and its trailing slash is dropped.
  EXPECT_EQ(HomeFolder(), dir / "ann");
  ::setenv("HOME", home.c_str(), 1);
}

TEST_F(SpecialFoldersTest, TheProgramFolderIsTheExecutablesFolder) {
  auto exe = std::filesystem::read_symlink("/proc/self/exe");
  // Without the override, the program folder is the folder of the running executable, as named by
  // the /proc/self/exe link.
  EXPECT_EQ(ProgramFolder(), exe.parent_path().string());
  ::setenv("VANDRETH_PROGRAM_DIR", (dir / "Pools/Office/").c_str(), 1);
  // The override wins, and its trailing slash is dropped.
  EXPECT_EQ(ProgramFolder(), dir / "Pools/Office");
}

}  // namespace
}  // namespace vb
