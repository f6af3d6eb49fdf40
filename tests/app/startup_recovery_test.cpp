// The start-up's recovery: what it takes for a damaged season, and what it tells when the file it replaces is not the
// one that failed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/settings/file_passwords.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "store/season_layout.h"
#include "tests/app/refused_writes.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;

constexpr const char* DefaultFile = "Vandreth 2024.vdr";  // the test clock's year

void CutTo(const std::string& path, std::uintmax_t size) {
  ASSERT_GT(fs::file_size(path), size);
  fs::resize_file(path, size);
}

// Statements that the database layer does not take (a trigger, a padding table) run straight on the season file.
void ExecuteInSeason(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string key;
  for (const char c : SeasonPassword()) key += c == '\'' ? std::string("''") : std::string(1, c);
  char* error = nullptr;
  const std::string keyed = "PRAGMA key = '" + key + "'; " + sql;
  EXPECT_EQ(sqlite3_exec(db, keyed.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The season's first write in the start-up, making its players not current, fails with the error numbered so.
void PlantErrorInALaterStep(const std::string& path, int number) {
  ExecuteInSeason(path, "CREATE TRIGGER Planted BEFORE UPDATE ON WeekTotals BEGIN SELECT RAISE(ABORT, 'dao:" +
                            std::to_string(number) + ":Pool.vdr'); END;");
}

class RecoveryRuleTest : public StartUpTest {
protected:
  // The engine's journal of a write that failed may stay beside the file: it is its own, and empty.
  std::vector<std::string> SeasonFiles() {
    std::vector<std::string> names;
    for (std::string& name : vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden))
      if (!name.ends_with("-journal")) names.push_back(std::move(name));
    return names;
  }
  std::string BytesIfThere(const std::string& path) { return vb::FileExists(path, vb::vbHidden) ? Bytes(path) : ""; }
};

// --- Which failures count as a damaged season.

struct FailureCase {
  const char* name;
  std::function<void(const std::string& path)> plant;
  // Planted for the whole start-up, when the failure is the machine's rather than the file's.
  std::optional<int> failingWrites;
  // The message of a failure that is not damage; none when the file counts as damaged and is restored.
  std::optional<std::string> told;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailureKindTest : public RecoveryRuleTest, public ::testing::WithParamInterface<FailureCase> {};

// A healthy season of two weeks and three current players with its backup: only a file that fails the damage checks
// is replaced by the backup; any other failure is told as it came and leaves every file as it was.
TEST_P(FailureKindTest, OnlyADamagedFileIsRestoredAndAnyOtherFailureIsToldAndTouchesNothing) {
  const FailureCase& c = GetParam();
  const std::string path = MakeSeasonFile("Pool.vdr", 2, 3);
  BackUp("Pool");
  WriteSetting("Last", "Pool.vdr");
  if (c.plant) c.plant(path);
  const std::string before = Bytes(path), backupBefore = BytesIfThere(BackupFile());
  if (c.told) {
    host.ExpectMsgBox(*c.told, vb::vbOK, "Vandreth");
  } else {
    host.ExpectMsgBox("The season file 'Pool.vdr' could not be opened. It has been replaced by the backup copy of the "
                      "season.\n\nA copy of the damaged file was kept as '" + ProgramPath("Pool.vdr.damaged-1") + "'.",
                      vb::vbOK, "Vandreth");
  }
  {
    std::optional<FailingDiskWrites> failing;
    if (c.failingWrites) failing.emplace(*c.failingWrites);
    Start();
  }
  EXPECT_EQ(host.MsgBoxFlags().size(), 1u) << "no other message, no question";
  if (!c.told) {
    EXPECT_FALSE(w.ProgramEnded);
    EXPECT_EQ(w.ShownSeason(), "Pool");
    EXPECT_EQ(Bytes(ProgramPath("Pool.vdr.damaged-1")), before);
    return;
  }
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(Bytes(path) == before) << "the season file is as it was";
  EXPECT_EQ(SeasonFiles(), std::vector<std::string>{"Pool.vdr"}) << "nothing was created, kept aside or replaced";
  EXPECT_TRUE(BytesIfThere(BackupFile()) == backupBefore) << "the backup is as it was";
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
}

std::string NotAvailable() { return "The file 'Pool.vdr' is not available."; }
std::string NotUsable(const std::string& error) {
  return "' is not available.\n\nVandreth could not use this file: " + error;
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, FailureKindTest,
    ::testing::Values(
        FailureCase{"CutFile", [](const std::string& path) { CutTo(path, fs::file_size(path) / 2); }, std::nullopt,
                    std::nullopt},
        FailureCase{"DamageFoundInALaterStep", [](const std::string& path) { PlantErrorInALaterStep(path, 3049); },
                    std::nullopt, std::nullopt},
        FailureCase{"InUseInALaterStep", [](const std::string& path) { PlantErrorInALaterStep(path, 3045); },
                    std::nullopt, NotAvailable()},
        FailureCase{"OpenedExclusivelyInALaterStep",
                    [](const std::string& path) { PlantErrorInALaterStep(path, 3356); }, std::nullopt,
                    NotAvailable()},
        FailureCase{"ErrorInALaterStep", [](const std::string& path) { PlantErrorInALaterStep(path, 3022); },
                    std::nullopt, NotUsable("The changes you requested to the table were not successful")},
        FailureCase{"MissingTableInALaterStep", [](const std::string& path) { PlantErrorInALaterStep(path, 3078); },
                    std::nullopt, NotUsable("The database engine cannot find the input table")},
        FailureCase{"DiskWritesFail", nullptr, EIO,
                    "' is not available.\n\nVandreth may not write to this file or in its folder: Path/File access "
                    "error (75)"},
        FailureCase{"DiskFull", nullptr, ENOSPC, NotUsable("Disk full (61)")}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// --- A failed file that is not the default season's, with the default season's file beside it.

struct OtherFileCase {
  const char* name;
  std::function<std::string(RecoveryRuleTest& t)> makeFailed;  // makes Bench.vdr; returns its bytes
  bool defaultsBackup;  // the backup copy of the default season is there
  std::function<void(vb::test::ScriptedHost& host)> expectBefore;  // what is asked before the replacement is told
  const char* replacedBy;
  friend void PrintTo(const OtherFileCase& c, std::ostream* os) { *os << c.name; }
};

class OtherFileFailedTest : public RecoveryRuleTest, public ::testing::WithParamInterface<OtherFileCase> {
public:
  static std::string Damaged(RecoveryRuleTest&) {
    const std::string path = MakeSeasonFile("Bench.vdr", 17, 100);
    ExecuteInSeason(path, "CREATE TABLE Padding (Text TEXT); "
                          "INSERT INTO Padding VALUES (printf('%.*c', 500000, 'x'));");
    CutTo(path, 300000);
    return Bytes(path);
  }
  static std::string Misshapen(RecoveryRuleTest&) { return Bytes(MakeMisshapenSeasonFile("Bench.vdr")); }
};

// No setting names a season: the failed file is the first of the folder, and the default season's file is the one
// replaced. The messages name each file for what it is, the failed one stays as it was, and the default season's
// is kept as replaced, not as damaged.
TEST_P(OtherFileFailedTest, TheMessageNamesTheFailedFileAndTheReplacedOneIsKeptAsReplaced) {
  const OtherFileCase& c = GetParam();
  const std::string failed = c.makeFailed(*this);
  const std::string defaultPath = MakeSeasonFile(DefaultFile, 2, 3);
  if (c.defaultsBackup) {
    BackUp("Vandreth 2024");
    vb::DeleteSetting(SettingsAppName(), SettingsSection, "Last");  // which the backing up stored
  }
  const std::string healthy = Bytes(defaultPath);
  if (c.expectBefore) c.expectBefore(host);
  const std::string kept = defaultPath + ".replaced-1";
  host.ExpectMsgBox(std::string("The season file 'Bench.vdr' could not be opened. ") + c.replacedBy +
                        "\n\nThe season file 'Vandreth 2024.vdr' that was there before was kept as '" + kept + "'.",
                    vb::vbOK, "Vandreth");
  Start();
  EXPECT_FALSE(w.ProgramEnded);
  EXPECT_EQ(w.ShownSeason(), "Vandreth 2024");
  EXPECT_TRUE(Bytes(ProgramPath("Bench.vdr")) == failed) << "the failed file is left as it was";
  EXPECT_TRUE(Bytes(kept) == healthy);
  for (const std::string& name : SeasonFiles()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

void ShownTheDisclaimer(vb::test::ScriptedHost& host) { host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer"); }

INSTANTIATE_TEST_SUITE_P(
    StartUp, OtherFileFailedTest,
    ::testing::Values(
        OtherFileCase{"DamagedWithoutBackup", &OtherFileFailedTest::Damaged, false, ShownTheDisclaimer,
                      "A new, empty season has been created as 'Vandreth 2024.vdr'."},
        OtherFileCase{"MisshapenWithoutBackup", &OtherFileFailedTest::Misshapen, false, ShownTheDisclaimer,
                      "A new, empty season has been created as 'Vandreth 2024.vdr'."},
        OtherFileCase{"MisshapenWithTheDefaultSeasonsBackup", &OtherFileFailedTest::Misshapen, true, nullptr,
                      "The season file 'Vandreth 2024.vdr' has been replaced by the backup copy of its season."}),
    [](const ::testing::TestParamInfo<OtherFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vd::test
