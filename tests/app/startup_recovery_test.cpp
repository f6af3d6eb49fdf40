// The start-up's recovery: what it takes for a damaged season, whichever step meets the damage, what it leaves to the
// machine, and what it tells when the file it replaces is not the one that failed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "app/settings/file_passwords.h"
#include "app/main_window_wiring.h"
#include "app/settings/settings.h"
#include "platform/dao/dao.h"
#include "platform/dao/file_lock.h"
#include "platform/files/files.h"
#include "platform/forms/user_input.h"
#include "platform/shell/single_instance.h"
#include "store/season_layout.h"
#include "tests/app/refused_writes.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/stored_settings.h"
#include "tests/support/unprivileged_run.h"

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

// Changes the season through the database layer, as another program would.
void InSeason(const std::string& path, const std::function<void(Database& db)>& change) {
  Database db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
  change(db);
  db.Close();
}

// Registration made anew by hand, its one record's Weeks as given.
void RegisterWeeksAs(const std::string& path, const std::string& weeks) {
  ExecuteInSeason(path, "DROP TABLE Registration; CREATE TABLE Registration (Weeks INTEGER); "
                        "INSERT INTO Registration VALUES (" + weeks + ");");
}

// A change of the season file's content, made before the start.
using Change = std::function<void(const std::string& path)>;
// What the machine does to the file while the start-up runs: it holds while the guard lives.
using Guard = std::shared_ptr<void>;
using Hold = std::function<Guard(const std::string& path)>;

Change Dropped(const std::string& table) {
  return [table](const std::string& path) {
    InSeason(path, [&](Database& db) { db.Execute("DROP TABLE [" + table + "];"); });
  };
}

Change WithoutField(const std::string& table, const std::string& field) {
  return [table, field](const std::string& path) {
    InSeason(path, [&](Database& db) { db.TableDefs()[table].Fields().Delete(field); });
  };
}

Change PlantedInALaterStep(int number) {
  return [number](const std::string& path) { PlantErrorInALaterStep(path, number); };
}

template <class Refusal, class... Args>
Hold WhileRefused(Args... args) {
  return [=](const std::string&) { return std::make_shared<Refusal>(args...); };
}

// The file's mode, or its folder's, as its owner sets it; the former mode again after.
Hold WithMode(bool folder, fs::perms mode) {
  return [folder, mode](const std::string& path) {
    const fs::path target = folder ? fs::path(path).parent_path() : fs::path(path);
    const fs::perms before = fs::status(target).permissions();
    fs::permissions(target, mode);
    return Guard(nullptr, [target, before](void*) { fs::permissions(target, before); });
  };
}

// Another process's hold on the file, as a connection of its own keeps it.
Hold HeldByAnotherProcess() {
  return [](const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return Guard(nullptr, [fd](void*) { ::close(fd); });
  };
}

struct FailureCase {
  const char* name;
  Change change;
  Hold hold = nullptr;
  // The message of a failure that is the machine's; none when the file is damaged and is restored.
  std::optional<std::string> told = std::nullopt;
  // Refused to root as well: the case runs as an unprivileged user.
  bool unprivileged = false;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailureKindTest : public RecoveryRuleTest, public ::testing::WithParamInterface<FailureCase> {
public:
  static void AnotherPassword(const std::string& path) {
    fs::remove(path);
    MakeSeasonFile("Pool.vdr", 2, 3, "another password");
  }

protected:
  void ExpectRestored(const std::string& damaged) {
    EXPECT_FALSE(w.ProgramEnded);
    EXPECT_EQ(w.ShownSeason(), "Pool");
    EXPECT_TRUE(Bytes(ProgramPath("Pool.vdr.damaged-1")) == damaged) << "the damaged file is kept as it was found";
  }
  // The restored season closes, and the next start opens it as any season, without a word.
  void ExpectTheNextStartFine() {
    ASSERT_TRUE(vb::UserClose(w));
    vb::ReleaseSingleInstance();
    FrmVandreth again;
    WireMainWindow(again);
    FrmStart splashAgain(again);
    splashAgain.Load();
    EXPECT_EQ(host.MsgBoxFlags().size(), 1u) << "no message at the next start";
    ASSERT_FALSE(again.ProgramEnded);
    EXPECT_EQ(again.ShownSeason(), "Pool");
    EXPECT_EQ(again.CmbWeek.ListCount(), 2);
    EXPECT_EQ(again.CmbWeek.Text(), " Week 2");
    EXPECT_EQ(again.SeasonDb->OpenRecordset("WeekTotals", dbOpenSnapshot).RecordCount(), 3);
  }
  void ExpectUntouched(const std::string& path, const std::string& before, const std::string& backupBefore) {
    EXPECT_TRUE(w.ProgramEnded);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.SeasonDb, nullptr);
    EXPECT_FALSE(vb::dao::AnyFileHeldHere()) << "the message waits with no file held open";
    EXPECT_TRUE(Bytes(path) == before) << "the season file is as it was";
    EXPECT_EQ(SeasonFiles(), std::vector<std::string>{"Pool.vdr"}) << "nothing was created, kept aside or replaced";
    EXPECT_TRUE(BytesIfThere(BackupFile()) == backupBefore) << "the backup is as it was";
    EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  }
};

// A healthy season of two weeks, the second one remembered, and three current players, with its backup: whichever
// step meets it, a damaged file is replaced by the backup and kept aside; a failure of the machine is told as it came
// and leaves every file as it was.
TEST_P(FailureKindTest, ADamagedFileIsRestoredAndTheMachinesFailureIsToldAndTouchesNothing) {
  const FailureCase& c = GetParam();
  const auto run = [&] {
    const std::string path = MakeSeasonFile("Pool.vdr", 2, 3);
    BackUp("Pool");
    WriteSetting("Last", "Pool.vdr");
    WriteSetting("Week", " Week 2");
    if (c.change) c.change(path);
    const std::string before = Bytes(path), backupBefore = BytesIfThere(BackupFile());
    Guard held = c.hold ? c.hold(path) : Guard();
    host.ExpectMsgBox(c.told.value_or("The season file 'Pool.vdr' could not be opened. It has been replaced by the "
                                      "backup copy of the season.\n\nA copy of the damaged file was kept as '" +
                                      ProgramPath("Pool.vdr.damaged-1") + "'."),
                      vb::vbOK, "Vandreth");
    Start();
    held.reset();
    EXPECT_EQ(host.MsgBoxFlags().size(), 1u) << "no other message, no question";
    if (c.told) {
      ExpectUntouched(path, before, backupBefore);
    } else {
      ExpectRestored(before);
      ExpectTheNextStartFine();
    }
    host.Verify();
  };
  if (c.unprivileged) vb::test::RunAsUnprivilegedUser(run);
  else run();
}

std::string NotAvailable() { return "The file 'Pool.vdr' is not available."; }
std::string Because(const std::string& why, const std::string& error) {
  return "' is not available.\n\nVandreth " + why + ": " + error;
}
std::string NotUsable(const std::string& error) { return Because("could not use this file", error); }
std::string NotWritable(const std::string& error) { return Because("may not write to this file or in its folder", error); }
std::string NotReadable(const std::string& error) { return Because("cannot read this file", error); }

INSTANTIATE_TEST_SUITE_P(
    Damaged, FailureKindTest,
    ::testing::Values(
        FailureCase{"CutFile", [](const std::string& path) { CutTo(path, fs::file_size(path) / 2); }},
        FailureCase{"ZeroedFile",
                    [](const std::string& path) {
                      const std::string zeros(fs::file_size(path), '\0');
                      std::ofstream(path, std::ios::binary) << zeros;
                    }},
        FailureCase{"TextFile",
                    [](const std::string& path) {
                      std::ofstream(path, std::ios::binary) << "Pool: a plain text file, not a database at all.\n";
                    }},
        FailureCase{"AnotherPassword", &FailureKindTest::AnotherPassword},
        FailureCase{"NoWeekTotals", Dropped("WeekTotals")},
        FailureCase{"NoRegistration", Dropped("Registration")},
        FailureCase{"NoRememberedWeeksTable", Dropped("Week2")},
        FailureCase{"NoWinnerInTheRememberedWeek", WithoutField("Week2", "Winner")},
        FailureCase{"NoCurrentInWeekTotals", WithoutField("WeekTotals", "Current")},
        FailureCase{"NullWeeks", [](const std::string& path) { RegisterWeeksAs(path, "NULL"); }},
        FailureCase{"WeeksNotANumber", [](const std::string& path) { RegisterWeeksAs(path, "'two'"); }},
        FailureCase{"MalformedInALaterStep", PlantedInALaterStep(3049)},
        FailureCase{"MissingTableInALaterStep", PlantedInALaterStep(3078)}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    TheMachines, FailureKindTest,
    ::testing::Values(
        FailureCase{"HeldByAnotherProcess", nullptr, HeldByAnotherProcess(), NotAvailable()},
        FailureCase{"InUseInALaterStep", PlantedInALaterStep(3045), nullptr, NotAvailable()},
        FailureCase{"OpenedExclusivelyInALaterStep", PlantedInALaterStep(3356), nullptr, NotAvailable()},
        FailureCase{"Unreadable", nullptr, WithMode(false, fs::perms::none), NotReadable("Permission denied (70)"), true},
        FailureCase{"ReadOnlyFolder", nullptr, WithMode(true, fs::perms::owner_read | fs::perms::owner_exec),
                    NotWritable("Path/File access error (75)"), true},
        FailureCase{"DiskWritesFail", nullptr, WhileRefused<FailingDiskWrites>(EIO),
                    NotWritable("Path/File access error (75)")},
        FailureCase{"DiskFull", nullptr, WhileRefused<FailingDiskWrites>(ENOSPC), NotUsable("Disk full (61)")},
        FailureCase{"ErrorInALaterStep", PlantedInALaterStep(3022), nullptr,
                    NotUsable("The changes you requested to the table were not successful")}),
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
