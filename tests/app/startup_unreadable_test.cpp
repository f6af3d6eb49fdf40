// The start-up meeting a file it cannot read, the settings or the season file: it says which file and that reading
// it failed, and ends, changing nothing, neither the file nor a season.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/settings/settings.h"
#include "platform/files/files.h"
#include "platform/registry/settings.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "tests/app/refused_writes.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/fifo_watchdog.h"
#include "tests/support/stored_settings.h"
#include "tests/support/unprivileged_run.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

class UnreadableAtStartUp : public StartUpTest {
protected:
  // Pool, its backup and Last naming it, as the last run left them.
  void LeavePool() {
    poolPath_ = MakeSeasonFile("Pool.vdr", 2, 3);
    BackUp("Pool");
    WriteSetting("Last", "Pool.vdr");
    pool_ = Bytes(poolPath_);
    backup_ = Bytes(BackupFile());
  }
  // The start-up ended after the one message, and no season file was made, kept aside, replaced or changed.
  void ExpectEndedWith(const std::string& message) {
    ASSERT_EQ(host.MsgBoxPrompts().size(), 1u);
    EXPECT_EQ(host.MsgBoxPrompts().front(), message);
    EXPECT_EQ(host.MsgBoxFlags().front(), vb::vbExclamation);
    EXPECT_TRUE(w.ProgramEnded);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(splash.Loaded());
    EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden), std::vector<std::string>{"Pool.vdr"});
    EXPECT_TRUE(Bytes(poolPath_) == pool_) << "the season file is as it was";
    EXPECT_TRUE(Bytes(BackupFile()) == backup_) << "the backup is as it was";
  }
  std::string poolPath_;
  std::string pool_;
  std::string backup_;
};

std::string NotReadable(const std::string& path, const std::string& reason) {
  return "The file '" + path + "' is not available.\n\nVandreth cannot read this file: " + reason;
}

// --- The settings.

struct SettingsCase {
  const char* name;
  std::function<void(const std::string& settings)> make;  // puts the unreadable thing in the settings file's place
  const char* reason;
  fs::file_type typeAfter;
  friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableSettings : public UnreadableAtStartUp, public ::testing::WithParamInterface<SettingsCase> {};

// The host is verified within the step: as root the step's boxes are shown in the child that runs the case.
TEST_P(UnreadableSettings, EndTheStartUpNamingTheSettingsFileAndWriteNothingOverIt) {
  const SettingsCase& c = GetParam();
  vb::test::RunAsUnprivilegedUser([&] {
    LeavePool();
    const std::string settings = vb::SettingsFilePath();
    const std::string stored = Bytes(settings);
    c.make(settings);
    host.ExpectMsgBox(NotReadable(settings, c.reason), vb::vbOK, "Vandreth");
    {
      vb::test::FifoWatchdog watchdog(settings);
      Start();
      EXPECT_FALSE(watchdog.Stop()) << "the start-up waited for the settings file";
    }
    ExpectEndedWith(NotReadable(settings, c.reason));
    EXPECT_EQ(fs::symlink_status(settings).type(), c.typeAfter) << "nothing was written in its place";
    if (c.typeAfter == fs::file_type::regular) {
      fs::permissions(settings, fs::perms::owner_all);
      EXPECT_EQ(Bytes(settings), stored) << "the settings are as they were";
    }
    host.Verify();
  });
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, UnreadableSettings,
    ::testing::Values(
        SettingsCase{"FolderInItsPlace",
                     [](const std::string& path) {
                       fs::remove(path);
                       fs::create_directories(path + "/inside");
                     },
                     "Is a folder (75)", fs::file_type::directory},
        SettingsCase{"FifoInItsPlace",
                     [](const std::string& path) {
                       fs::remove(path);
                       ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                     },
                     "Is not a plain file (75)", fs::file_type::fifo},
        SettingsCase{"UnreadableFile", [](const std::string& path) { fs::permissions(path, fs::perms::none); },
                     "Permission denied (70)", fs::file_type::regular}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// --- The season file.

struct SeasonCase {
  const char* name;
  bool failingDisk;  // else the user may not read the file
  const char* reason;
  friend void PrintTo(const SeasonCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableSeason : public UnreadableAtStartUp, public ::testing::WithParamInterface<SeasonCase> {};

// A season that cannot be read is not damaged: it is neither restored from its backup nor replaced.
TEST_P(UnreadableSeason, EndsTheStartUpSayingTheFileCannotBeReadAndChangesNothing) {
  const SeasonCase& c = GetParam();
  LeavePool();
  std::optional<FailingDiskReads> failingDisk;
  std::optional<RefusedFileReads> refused;
  if (c.failingDisk) {
    failingDisk.emplace(poolPath_);
  } else {
    refused.emplace(poolPath_);
  }
  host.ExpectMsgBox(NotReadable(poolPath_, c.reason), vb::vbOK, "Vandreth");
  Start();
  failingDisk.reset();
  refused.reset();
  ExpectEndedWith(NotReadable(poolPath_, c.reason));
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
}

INSTANTIATE_TEST_SUITE_P(StartUp, UnreadableSeason,
                         ::testing::Values(SeasonCase{"FailingDisk", true, "Path/File access error (75)"},
                                           SeasonCase{"ReadingRefused", false, "Permission denied (70)"}),
                         [](const ::testing::TestParamInfo<SeasonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vd::test
