// The start-up meeting what a machine can hand it in place of the season file or its backup (a pipe nobody writes
// to, links to the endless devices, a socket): it answers at once, and never reads, renames or replaces the thing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/settings/settings.h"
#include "platform/forms/constants.h"
#include "store/season_layout.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/file_kinds.h"
#include "tests/support/step_watch.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

using vb::test::FileKind;

class StartUpOverAKind : public StartUpTest, public ::testing::WithParamInterface<FileKind> {
protected:
  // False when the kind cannot be made here.
  bool Make(const std::string& path) {
    skip_ = vb::test::MakeFileOfKind(GetParam(), path);
    return skip_.empty();
  }
  // A whole start-up takes a second or more on a busy machine; a blocked one never ends.
  void StartBounded() {
    vb::test::StepBounds bounds;
    bounds.Time = std::chrono::seconds(10);
    vb::test::RunBounded(std::string("the start-up over ") + vb::test::FileKindName(GetParam()), [this] { Start(); },
                         bounds);
  }
  std::vector<std::string> SeasonFiles() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folders.Program()))
      if (e.path().filename().string().starts_with("Pool")) names.push_back(e.path().filename());
    return names;
  }
  std::string skip_;
};

class LastSeasonOfAKind : public StartUpOverAKind {};

// The season Last names is no plain file: not available, and the backup is not put in its place.
TEST_P(LastSeasonOfAKind, EndsTheStartUpAtOnceAsNotAvailableAndChangesNothing) {
  MakeSeasonFile("Pool.vdr", 2, 3);
  BackUp("Pool");
  const std::string backup = Bytes(BackupFile());
  WriteSetting("Last", "Pool.vdr");
  if (!Make(ProgramPath("Pool.vdr"))) GTEST_SKIP() << skip_;
  const fs::file_type kind = fs::symlink_status(ProgramPath("Pool.vdr")).type();
  const std::string message = "The file '" + ProgramPath("Pool.vdr") +
                              "' is not available.\n\nVandreth cannot read this file: Is not a plain file (3049)";
  host.ExpectMsgBox(message, vb::vbOK, "Vandreth");
  StartBounded();
  ASSERT_EQ(host.MsgBoxPrompts().size(), 1u);
  EXPECT_EQ(host.MsgBoxPrompts().front(), message);
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(fs::symlink_status(ProgramPath("Pool.vdr")).type(), kind);
  EXPECT_EQ(SeasonFiles(), std::vector<std::string>{"Pool.vdr"}) << "nothing kept aside or made beside it";
  EXPECT_EQ(Bytes(BackupFile()), backup);
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
}

INSTANTIATE_TEST_SUITE_P(FileKinds, LastSeasonOfAKind,
                         ::testing::Values(FileKind::Fifo, FileKind::DevZero, FileKind::DevUrandom, FileKind::Socket),
                         [](const auto& info) { return std::string(vb::test::FileKindName(info.param)); });

class BackupOfAKind : public StartUpOverAKind {
protected:
  // Pool's backup, marked as Pool's, then replaced by the kind.
  void LeaveBackup() {
    MakeSeasonFile("Pool.vdr");
    BackUp("Pool");
    fs::remove(ProgramPath("Pool.vdr"));
  }
  void ExpectBackupLeft(fs::file_type kind) { EXPECT_EQ(fs::symlink_status(BackupFile()).type(), kind); }
};

// A damaged season whose backup is no plain file: there is no usable backup, which the start-up asks about.
TEST_P(BackupOfAKind, OfADamagedSeasonIsNoUsableBackup) {
  LeaveBackup();
  folders.Write("program/Pool.vdr", "This is a plain text file, not a database at all, long enough to be read.");
  WriteSetting("Last", "Pool.vdr");
  if (!Make(BackupFile())) GTEST_SKIP() << skip_;
  const fs::file_type kind = fs::symlink_status(BackupFile()).type();
  host.ExpectMsgBox("The last season file opened has been corrupted and cannot be opened by Vandreth.", vb::vbNo,
                    "Vandreth");
  StartBounded();
  EXPECT_TRUE(w.ProgramEnded);
  ExpectBackupLeft(kind);
  EXPECT_EQ(SeasonFiles(), std::vector<std::string>{"Pool.vdr"});
}

// A misshapen season whose backup is no plain file: a new season takes its place, as without a backup.
TEST_P(BackupOfAKind, OfAMisshapenSeasonIsNotCopiedOverIt) {
  LeaveBackup();
  MakeMisshapenSeasonFile("Pool.vdr");
  WriteSetting("Last", "Pool.vdr");
  if (!Make(BackupFile())) GTEST_SKIP() << skip_;
  const fs::file_type kind = fs::symlink_status(BackupFile()).type();
  host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer");
  host.ExpectMsgBox("A new, empty season has been created in its place.", vb::vbOK, "Vandreth");
  StartBounded();
  EXPECT_FALSE(w.ProgramEnded);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.ShownSeason(), "Pool");
  ExpectBackupLeft(kind);
}

INSTANTIATE_TEST_SUITE_P(FileKinds, BackupOfAKind,
                         ::testing::Values(FileKind::Fifo, FileKind::DevZero, FileKind::Socket),
                         [](const auto& info) { return std::string(vb::test::FileKindName(info.param)); });

}  // namespace
}  // namespace vd::test
