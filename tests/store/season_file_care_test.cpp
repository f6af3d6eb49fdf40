// The care of the season files: lock markers, the backup and its owner, the damaged copies kept, the folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "platform/files/files.h"
#include "store/lock_markers.h"
#include "store/season_file_care.h"
#include "store/season_files.h"
#include "store/season_layout.h"
#include "tests/store/file_attributes.h"
#include "tests/store/support/season_test_support.h"
#include "tests/support/key_derivations.h"
#include "tests/support/stored_settings.h"
#include "tests/support/work_leftovers.h"

namespace vd::test {
namespace {

using namespace vb::dao;
namespace fs = std::filesystem;

// Bytes that look like an encrypted page: every value equally likely.
std::string RandomBytes(std::size_t size, unsigned seed = 7) {
  // The generator is seeded, so a given size and seed always give the same bytes and every run of
  // a test sees the same data.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A refusal from WithLockMarkers is recorded as a test failure and the input comes back unchanged,
// so the test keeps running.
std::string Locked(const std::string& bytes) {
  std::optional<std::string> locked = WithLockMarkers(bytes);
  EXPECT_TRUE(locked.has_value());
  return locked.value_or(bytes);
}

// --- The markers over bytes.

TEST(LockMarkerBytes, RemovingThemGivesBackTheExactBytes) {
  // 60578 is the smallest size accepted (60577 is refused below), 60579 is one byte past it, and
  // 200000 is well beyond it.
  for (std::size_t size : {std::size_t{60578}, std::size_t{60579}, std::size_t{200000}}) {
    SCOPED_TRACE(size);
    const std::string original = RandomBytes(size);
    const std::string locked = Locked(original);
    // The three runs add 1 + 2 + 5 = 8 bytes, the lengths checked at their places in the next
    // test.
    EXPECT_EQ(locked.size(), size + 8);
    // The first run goes in at offset 19, so the 19 bytes before it are untouched.
    EXPECT_EQ(locked.substr(0, 19), original.substr(0, 19));
    EXPECT_EQ(WithoutLockMarkers(locked), original);
  }
}

TEST(LockMarkerBytes, SitWhereEachRemovalLooksForIt) {
  const std::string locked = Locked(RandomBytes(70000));
  // Offsets are in the locked bytes. The second run at 44 is original offset 43 shifted by the
  // first run's 1 byte. The third run at 60581 is original 60578 shifted by 1 + 2.
  EXPECT_EQ(locked.substr(19, 1), LockRuns[0].Value);
  EXPECT_EQ(locked.substr(44, 2), LockRuns[1].Value);
  EXPECT_EQ(locked.substr(60581, 5), LockRuns[2].Value);
}

TEST(LockMarkerBytes, AFileWithoutEveryRunWholeIsNotTakenForLocked) {
  const std::string original = RandomBytes(70000);
  const std::string locked = Locked(original);
  // Each case below holds the runs only in part or not at all, so removal must refuse it rather
  // than strip bytes out of a file that was never locked.
  std::string onlyFirst = original;
  onlyFirst.insert(19, LockRuns[0].Value);
  std::string firstAndSecond = original;
  // Inserting at 43 before inserting at 19 puts the second run at 44 once the first is in, its
  // place in a locked file.
  firstAndSecond.insert(43, LockRuns[1].Value);
  firstAndSecond.insert(19, LockRuns[0].Value);
  std::string thirdChanged = locked;
  // 60583 lies inside the third run's bytes 60581 to 60585.
  thirdChanged[60583] ^= 0x01;
  std::string secondHalf = locked;
  // 45 is the second byte of the two-byte second run.
  secondHalf[45] ^= 0x01;
  // 60585 bytes end 4 bytes into the 5 the third run would take from 60581.
  std::string shortOfTheThird = firstAndSecond.substr(0, 60578 + 3 + 4);  // its end cuts the third run
  // A locked file cut to 50000 bytes still holds the first two runs but ends before offset 60581.
  std::string shortWithTwoRuns = Locked(RandomBytes(60578)).substr(0, 50000);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"never locked", original},
      {"only the first run", onlyFirst},
      {"first and second runs", firstAndSecond},
      {"third run changed", thirdChanged},
      {"second run half there", secondHalf},
      {"ends inside the third run", shortOfTheThird},
      {"shorter than the third run's place", shortWithTwoRuns},
      {"shorter than the first run's place", original.substr(0, 19)},
      {"empty", ""},
  };
  // Every case must give nullopt, never a partly stripped string.
  for (const auto& c : cases) EXPECT_EQ(WithoutLockMarkers(c.bytes), std::nullopt) << c.name;
}

TEST(LockMarkerBytes, ALockedFilesFirstBytesTellThatItIsLocked) {
  const std::string locked = Locked(RandomBytes(80000));
  // A prefix of LockedHeadLength bytes is still taken as locked, while one byte less no longer is.
  EXPECT_NE(WithoutLockMarkers(locked.substr(0, LockedHeadLength)), std::nullopt);
  EXPECT_EQ(WithoutLockMarkers(locked.substr(0, LockedHeadLength - 1)), std::nullopt) << "the head reaches no further";
}

TEST(LockMarkerBytes, CannotBeInsertedIntoAFileTooShortForTheThirdRun) {
  // The third run goes at original offset 60578, so 60577 bytes leave no place for it and nothing
  // is produced.
  EXPECT_EQ(WithLockMarkers(RandomBytes(60577)), std::nullopt);
}

// --- The markers in files.

class LockMarkerFile : public vb::test::FormsTest {
protected:
  // Writes the bytes under the test folders and returns the full path as a string.
  std::string Make(const std::string& name, const std::string& bytes) {
    return folders.Write(name, bytes).string();
  }
};

TEST_F(LockMarkerFile, ALockedFileIsRewrittenWithItsOwnBytesAndAttributes) {
  const std::string original = RandomBytes(80000);
  const std::string path = Make("program/Pool.vdr", Locked(original));
  // Attributes set before the removal must survive the rewrite.
  vb::SetAttr(path, vb::vbHidden | vb::vbArchive);
  EXPECT_TRUE(RemoveLockMarkers(path));
  EXPECT_EQ(vb::ReadBinaryFile(path), original);
  EXPECT_EQ(vb::GetAttr(path), vb::vbHidden | vb::vbArchive);
  // False means nothing was removed, and the bytes stay as they were.
  EXPECT_FALSE(RemoveLockMarkers(path)) << "a second removal finds nothing to remove";
  EXPECT_EQ(vb::ReadBinaryFile(path), original);
  // Listing with vbHidden also shows hidden files, so a hidden work file would appear here.
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.*", vb::vbHidden), std::vector<std::string>{"Pool.vdr"})
      << "no work file is left behind";
}

TEST_F(LockMarkerFile, FilesNotCertainlyLockedOrNotWritableAreLeftUntouched) {
  std::string onlyFirst = RandomBytes(80000);
  onlyFirst.insert(19, LockRuns[0].Value);
  // There are three cases: runs only in part, a locked file cut short, and a locked file set
  // read-only. Each must return false and keep its bytes.
  const struct {
    const char* name;
    std::string bytes;
    bool readOnly;
  } cases[] = {
      {"only-first.vdr", onlyFirst, false},
      {"short.vdr", Locked(RandomBytes(60600)).substr(0, 30000), false},
      {"read-only.vdr", Locked(RandomBytes(80000)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Make(std::string("program/") + c.name, c.bytes);
    if (c.readOnly) vb::SetAttr(path, vb::vbReadOnly);
    EXPECT_FALSE(RemoveLockMarkers(path));
    EXPECT_EQ(vb::ReadBinaryFile(path), c.bytes);
  }
  // A missing file gives false without throwing.
  EXPECT_FALSE(RemoveLockMarkers((folders.Program() / "missing.vdr").string()));
}

// --- Season files.

class SeasonFileCareTest : public SeasonTest {
protected:
  // A season large enough to carry every marker, closed as the callers of the file care leave it.
  void MakeClosedSeason(const std::string& name = "Pool") {
    // The season starts with a Week17 table, which the first test checks.
    MakeSeason(name, 17);
    // 100 rows grow the file past the third run's place, as the first test asserts.
    for (int i = 0; i < 100; ++i) AddPlayerRow("Player " + std::to_string(i));
    // Dropping the open database closes the file, so the file care can rewrite it.
    w.SeasonDb.reset();
  }
  std::string SeasonPath(const std::string& name = "Pool") { return SeasonFilePath(name); }
  // Rewrites the file in place with the markers added.
  void LockFile(const std::string& path) { vb::WriteBinaryFile(path, Locked(vb::ReadBinaryFile(path))); }
  // The care shares the fixture's w, so the fields set on w steer its calls.
  SeasonFileCare care{w};
};

TEST_F(SeasonFileCareTest, AMarkedSeasonFileOpensOnlyOnceUnlocked) {
  MakeClosedSeason();
  const std::string before = vb::ReadBinaryFile(SeasonPath());
  ASSERT_GE(before.size(), LockRuns[2].Position);
  LockFile(SeasonPath());
  // While the markers are in, opening fails as it would with a wrong password.
  EXPECT_EQ(ErrorOf([&] { OpenSeasonFile("Pool.vdr"); }), err::NotValidPassword);
  // UnlockDataFile takes its file name from w.SeasonFileArg.
  w.SeasonFileArg = "Pool.vdr";
  care.UnlockDataFile();
  // Unlocking restores exactly the bytes from before locking.
  EXPECT_EQ(vb::ReadBinaryFile(SeasonPath()), before);
  Database db = OpenSeasonFile("Pool.vdr");
  EXPECT_TRUE(db.TableDefs().Contains("Week17"));
}

TEST_F(SeasonFileCareTest, UnlockingAMissingSeasonFileIsSilent) {
  w.SeasonFileArg = "Nowhere.vdr";
  // The call throws nothing and makes no file at that name.
  care.UnlockDataFile();
  EXPECT_FALSE(vb::FileExists(SeasonPath("Nowhere")));
}

TEST_F(SeasonFileCareTest, CompactionLeavesTheSeasonAndItsBackupOpenableAndOwned) {
  MakeClosedSeason();
  // The compaction overwrites this setting with the season it compacted.
  WriteSetting("Last", "Other.vdr");
  care.CompactAndBackUpSeason();
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  // The season is left with only the archive attribute, and the backup is hidden and archive.
  EXPECT_TRUE(IsArchiveOnly(SeasonPath()));
  EXPECT_EQ(vb::GetAttr(BackupFile()), vb::vbHidden | vb::vbArchive);
  // The backup is a byte copy of the compacted season.
  EXPECT_EQ(vb::ReadBinaryFile(SeasonPath()), vb::ReadBinaryFile(BackupFile()));
  EXPECT_EQ(ErrorOf([] { DBEngine::OpenDatabase(BackupFile(), true); }), err::NotValidPassword)
      << "the backup keeps the encryption";
  for (const std::string& file : {SeasonPath(), BackupFile()}) {
    // The season password opens both files, and each holds the 100 rows.
    Database db = DBEngine::OpenDatabase(file, true, false, ";pwd=" + SeasonPassword());
    EXPECT_EQ(db.OpenRecordset("WeekTotals", dbOpenSnapshot).RecordCount(), 100) << file;
  }
  EXPECT_TRUE(care.BackupBelongsTo("Pool.vdr"));
  // A bare name and a full path name the same owner.
  EXPECT_TRUE(care.BackupBelongsTo(SeasonPath()));
  EXPECT_FALSE(care.BackupBelongsTo("Other.vdr"));
  // The pattern would also catch names with a suffix after .vdr, yet only the season itself is
  // left in the program folder.
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden), std::vector<std::string>{"Pool.vdr"});
}

// The season file is keyed once; its compacted copy takes that key and the backup is copied as it is.
TEST_F(SeasonFileCareTest, CompactionDerivesTheSeasonsKeyOnce) {
  MakeClosedSeason();
  // The counter starts at zero here, so exactly one key derivation happens across the whole
  // compaction and backup.
  const vb::test::KeyDerivationCount count;
  care.CompactAndBackUpSeason();
  EXPECT_EQ(count.Counted(), 1);
  EXPECT_TRUE(care.BackupBelongsTo("Pool.vdr"));
}

TEST_F(SeasonFileCareTest, EachCompactionHandsTheBackupToItsSeason) {
  MakeClosedSeason("First");
  care.CompactAndBackUpSeason();
  MakeClosedSeason("Second");
  // The second compaction replaces the first backup and its owner.
  care.CompactAndBackUpSeason();
  EXPECT_TRUE(care.BackupBelongsTo("Second.vdr"));
  EXPECT_FALSE(care.BackupBelongsTo("First.vdr"));
  EXPECT_EQ(vb::ReadBinaryFile(BackupFile()), vb::ReadBinaryFile(SeasonPath("Second")));
}

TEST_F(SeasonFileCareTest, AFailedCompactionLeavesTheSeasonFileAndTheOldBackupWhole) {
  MakeClosedSeason("Older");
  care.CompactAndBackUpSeason();
  const std::string olderBackup = vb::ReadBinaryFile(BackupFile());
  MakeSeason("Pool", 17);  // left open: the compaction cannot have the file
  const std::string season = vb::ReadBinaryFile(SeasonPath());
  // The compaction fails here without throwing.
  care.CompactAndBackUpSeason();
  EXPECT_EQ(vb::ReadBinaryFile(SeasonPath()), season);
  EXPECT_EQ(vb::ReadBinaryFile(BackupFile()), olderBackup);
  EXPECT_TRUE(care.BackupBelongsTo("Older.vdr"));
  EXPECT_FALSE(care.BackupBelongsTo("Pool.vdr"));
  // Only the backup and its companion file remain in the drive folder, with nothing left over from
  // the failed attempt.
  EXPECT_EQ(vb::ListFiles(folders.Drive().string(), "*.*", vb::vbHidden),
            (std::vector<std::string>{"Vdrkeep.bck", "Vdrkeep.bck.season"}));
}

// Whatever a crash or another program left at the backup's work name, or at the season's, goes, without the
// compaction waiting on it.
TEST_F(SeasonFileCareTest, ALeftoverAtAWorkNameIsTakenAway) {
  MakeClosedSeason();
  // Every kind of leftover is tried at both work names, one per round, on the same season.
  for (const bool atTheBackup : {true, false}) {
    for (const vb::test::Leftover leftover : vb::test::AllLeftovers) {
      SCOPED_TRACE(std::string(atTheBackup ? "backup " : "season ") + vb::test::LeftoverName(leftover));
      const fs::path work = vb::WorkNameFor(atTheBackup ? BackupFile() : SeasonPath());
      // The outside file gives a leftover something to point at.
      const fs::path outside = folders.Root() / "outside.txt";
      vb::test::PutLeftover(leftover, work, outside);
      // The compaction must finish in time while the leftover sits at the work name.
      EXPECT_TRUE(vb::test::EndsInTime(work, [&] { care.CompactAndBackUpSeason(); })) << "the compaction waited";
      EXPECT_EQ(vb::ReadBinaryFile(SeasonPath()), vb::ReadBinaryFile(BackupFile()));
      // symlink_status looks at a link itself, so a dangling link left behind would still count as
      // present.
      EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
      if (leftover == vb::test::Leftover::LinkToAFile) {
        // The link is taken away, not written through, so the file it pointed at keeps its bytes.
        EXPECT_EQ(vb::ReadBinaryFile(outside.string()), vb::test::OutsideBytes);
      }
    }
  }
}

TEST_F(SeasonFileCareTest, ABackupWithoutItsOwnerNoteBelongsToNoSeason) {
  MakeClosedSeason();
  care.CompactAndBackUpSeason();
  // With the owner note gone, the backup belongs to no season even though its bytes match.
  RemoveFile(BackupOwnerFile());
  EXPECT_FALSE(care.BackupBelongsTo("Pool.vdr"));
  // A new compaction writes the note again, and removing the backup afterwards also leaves no
  // owner.
  care.CompactAndBackUpSeason();
  RemoveFile(BackupFile());
  EXPECT_FALSE(care.BackupBelongsTo("Pool.vdr"));
}

// A kill before any step of the disk (each sync and rename) of a compaction that hands the backup from one season to
// another: the backup that stands is always named with the season it was made from, and never with the other.
class BackupOwnerKilled : public SeasonFileCareTest {
protected:
  // Exit code of a child ended by the hook. It is told apart from 0 for a finished compaction and
  // from the -1 the parent gives any other end.
  static constexpr int KilledAtStep = 3;

  // A backup of "First" and "Second" shown and closed, on folders emptied of what a round before left.
  void BackUpFirstAndShowSecond() {
    // Removes everything the previous round left in both folders, so each round starts from the
    // same state.
    for (const fs::path& folder : {folders.Drive(), folders.Program()})
      for (const fs::directory_entry& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    MakeSeason("First");
    w.SeasonDb.reset();
    care.CompactAndBackUpSeason();
    MakeSeason("Second");
    AddPlayerRow("Ann");
    w.SeasonDb.reset();
  }

  // The compaction in a child process that dies before its disk step `step` (from 0) as a kill there would end
  // it; KilledAtStep when it did, 0 when it finished first.
  int CompactKilledBeforeStep(int step) {
    const pid_t child = ::fork();
    // Only in the child: the hook counts disk steps and ends the process at the chosen one.
    if (child == 0) {
      int seen = 0;
      vb::files::SetDiskStepHook([&](vb::files::DiskStep, const std::string&, const std::string&) {
        // seen starts at 0, so step 0 ends the child before its first disk step. _exit runs no
        // destructors or exit handlers, much as a kill would not.
        if (seen++ == step) ::_exit(KilledAtStep);
        // Steps before the chosen one get 0 and go ahead.
        return 0;
      });
      care.CompactAndBackUpSeason();
      ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    // Only a normal exit yields a code; a signal or any other end becomes -1, which the test
    // rejects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(BackupOwnerKilled, TheBackupThatStandsIsAlwaysNamedWithItsOwnSeason) {
  int status = KilledAtStep;
  // The step goes up one per round until the child finishes before reaching it; a 0 status ends
  // the loop.
  for (int step = 0; status == KilledAtStep; ++step) {
    SCOPED_TRACE(step);
    BackUpFirstAndShowSecond();
    const std::string firstBackup = vb::ReadBinaryFile(BackupFile());
    status = CompactKilledBeforeStep(step);
    ASSERT_TRUE(status == KilledAtStep || status == 0) << status;
    // Whatever step the kill hit, some backup must stand.
    ASSERT_TRUE(FileThere(BackupFile()));
    // Comparing with First's backup from before the kill tells which backup stands, and ownership
    // must follow it.
    const bool firstStands = vb::ReadBinaryFile(BackupFile()) == firstBackup;
    EXPECT_EQ(care.BackupBelongsTo("First.vdr"), firstStands);
    EXPECT_EQ(care.BackupBelongsTo("Second.vdr"), !firstStands);
    if (status == 0) {
      EXPECT_FALSE(firstStands) << "the finished compaction hands the backup to Second";
    }
    // Stops at the first failing round instead of running through every later step.
    if (HasFailure()) break;
  }
}

TEST_F(SeasonFileCareTest, OnlyASoundBackupIsGood) {
  MakeClosedSeason();
  care.CompactAndBackUpSeason();
  const std::string sound = vb::ReadBinaryFile(BackupFile());
  const struct {
    const char* name;
    std::optional<std::string> bytes;
    bool good;
  } cases[] = {
      {"sound", sound, true},
      {"sound and locked", Locked(sound), true},
      {"damaged", Locked(sound).substr(0, 40000) + RandomBytes(4000), false},
      {"not a database", "older backup", false},
      {"missing", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no backup, so the missing case really has none.
    if (FileThere(BackupFile())) RemoveFile(BackupFile());
    if (c.bytes) vb::WriteBinaryFile(BackupFile(), *c.bytes);
    // BackupCheck is reset before each call, and only a good backup turns it into "Good".
    w.BackupCheck = vb::DriveRoot();
    // The check takes its file from SeasonFileArg.
    w.SeasonFileArg = BackupFileName;
    care.UnlockAndTestBackup();
    EXPECT_EQ(w.BackupCheck, c.good ? "Good" : vb::DriveRoot());
  }
}

TEST_F(SeasonFileCareTest, ADamagedSeasonFileIsKeptBesideItUnderAFreshName) {
  const std::string path = folders.Write("program/Pool.vdr", "damaged once").string();
  // The first copy takes the suffix .damaged-1 beside the file.
  const std::string first = care.KeepDamagedSeasonFile("Pool.vdr");
  EXPECT_EQ(first, path + ".damaged-1");
  vb::WriteBinaryFile(path, "damaged twice");
  vb::SetAttr(path, vb::vbHidden);
  // A full path works as well as a bare name.
  const std::string second = care.KeepDamagedSeasonFile(path);
  // -1 is taken, so the next number is used.
  EXPECT_EQ(second, path + ".damaged-2");
  EXPECT_EQ(vb::ReadBinaryFile(first), "damaged once");
  EXPECT_EQ(vb::ReadBinaryFile(second), "damaged twice");
  // The hidden attribute of the source is not carried onto the copy.
  EXPECT_TRUE(IsArchiveOnly(second)) << "a kept copy is visible";
  EXPECT_EQ(vb::ReadBinaryFile(path), "damaged twice") << "the file itself stays until its caller replaces it";
  // Pool.vdr is hidden at this point and vbHidden still lists it, while the .damaged-N names do
  // not match "*.vdr".
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr", vb::vbHidden), std::vector<std::string>{"Pool.vdr"})
      << "kept copies are not offered as seasons";
  // A missing file gives an empty string and keeps nothing.
  EXPECT_EQ(care.KeepDamagedSeasonFile("Missing.vdr"), "");
  // The text kept with a copy names that copy's path.
  EXPECT_NE(KeptDamagedFileText(second).find(second), std::string::npos);
}

// --- Folders.

TEST_F(SeasonFileCareTest, MakesEveryMissingFolderOfTheSeason) {
  // The shown season decides which folders are made.
  w.SetShownSeason("Pool");
  care.MakeSeasonFolders();
  for (const std::string& folder : SeasonFolders("Pool")) EXPECT_TRUE(vb::FolderExists(folder)) << folder;
  EXPECT_TRUE(vb::FolderExists((folders.Program() / "Player Picks").string()));
  EXPECT_TRUE(vb::FolderExists((folders.Program() / "Pool" / "Grid Viewer").string()));
  care.MakeSeasonFolders();  // all there: silently nothing
}

TEST_F(SeasonFileCareTest, GoesOnPastFoldersItCannotMakeOrThatHoldOnlyFolders) {
  // A plain file sits where the Player Picks folder goes.
  folders.Write("program/Player Picks", "a file where the folder belongs");
  // Reports already exists with a file in it and must be left as it is.
  std::filesystem::create_directories(folders.Program() / "Pool" / "Reports");
  folders.Write("program/Pool/Reports/Week 1.wri", "report");
  w.SetShownSeason("Pool");
  // The blocked folder does not stop the rest from being made.
  care.MakeSeasonFolders();
  // The file stays, and no folder replaces it.
  EXPECT_FALSE(vb::FolderExists((folders.Program() / "Player Picks").string()));
  EXPECT_TRUE(vb::FileExists((folders.Program() / "Pool" / "Reports" / "Week 1.wri").string()));
  EXPECT_TRUE(vb::FolderExists((folders.Program() / "Pool" / "Spreadsheets").string()));
  EXPECT_TRUE(vb::FolderExists((folders.Program() / "Pool" / "Grid Viewer").string()));
}

}  // namespace
}  // namespace vd::test
