// Creating, opening and closing files: passwords, files that are no database, exclusive holds.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "dao_test_support.h"
#include "platform/dao/file_lock.h"
#include "tests/support/disk_steps.h"
#include "tests/support/key_derivations.h"

extern char** environ;

namespace vb::test {

using namespace vb::dao;

namespace {

// Another process that opens the file and keeps it open until released: shared, exclusive, or inside a write.
class OtherProcess {
public:
  OtherProcess(const std::string& path, const std::string& password, const std::string& mode) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string file = path, pwd = password, how = mode, hold = "hold";
    char* argv[] = {const_cast<char*>(DAO_OPEN_PROBE), file.data(), pwd.data(), how.data(), hold.data(), nullptr};
    if (::posix_spawn(&pid_, DAO_OPEN_PROBE, &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    release_ = in[1];
    FILE* answer = ::fdopen(out[0], "r");
    if (answer && std::fscanf(answer, "%d", &number_) != 1) number_ = -1;
    if (answer) std::fclose(answer);
  }
  ~OtherProcess() { Release(); }

  // The error number its open got; 0 when the file is open there now.
  int Number() const { return number_; }
  // It closes the file and ends.
  void Release() {
    if (release_ >= 0) ::close(release_);
    release_ = -1;
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
  int release_ = -1;
  int number_ = -1;
};

class OpenClose : public DaoTest {
protected:
  void MakeSeason(const std::string& name) {
    Database db = NewDatabase(name);
    MakeWeekTable(db, "Week1");
    db.Close();
  }

  // Another process's attempt to open the file exclusively: the error number it got, 0 when it opened.
  int ProbeFromAnotherProcess(const std::string& name) {
    const std::string command = std::string(DAO_OPEN_PROBE) + " '" + Path(name) + "' '" + SeasonPassword + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    int number = -1;
    if (pipe && std::fscanf(pipe, "%d", &number) != 1) number = -1;
    if (pipe) ::pclose(pipe);
    return number;
  }

  void InsertMarkers(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    bytes.insert(19, "~");
    bytes.insert(43, "~~");
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
  }

  // What a held file is given is in Season.vdr once it closes, and opens under its own password only.
  void ExpectWrittenOnceClosed(Database& made) {
    EXPECT_EQ(ErrorOf([&] { made.Execute("UPDATE Week1 SET Winner = 'Lions' WHERE [Row] = 2;"); }), 0);
    made.Close();
    EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false, OtherPassword); }), err::NotValidPassword);
    Database again = Open("Season.vdr", true);
    Recordset rs = again.OpenRecordset("SELECT Winner FROM Week1 WHERE [Row] = 2", dbOpenSnapshot);
    EXPECT_EQ(rs.Fields("Winner").Value(), vb::Variant("Lions"));
    EXPECT_EQ(rs.RecordCount(), 1);
  }
};

TEST_F(OpenClose, CreatedFileOpensWithItsPasswordAndShowsItsTables) {
  MakeSeason("Season.vdr");
  Database db = Open("Season.vdr", true);
  ASSERT_EQ(db.TableDefs().Count(), 1);
  EXPECT_EQ(db.TableDefs()[0].Name(), "Week1");
  EXPECT_EQ(db.OpenRecordset("Week1").RecordCount(), 21);
  db.Close();
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(ErrorOf([&] { db.TableDefs(); }), err::ObjectInvalid);
}

TEST_F(OpenClose, ANewFileClosedBeforeAnyTableIsStillADatabase) {
  NewDatabase("Season.vdr").Close();
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true, OtherPassword); }), err::NotValidPassword);
  EXPECT_EQ(Open("Season.vdr", true).TableDefs().Count(), 0);
}

TEST_F(OpenClose, CreatingOverAnExistingFileFails) {
  MakeSeason("Season.vdr");
  EXPECT_EQ(ErrorOf([&] { DBEngine::CreateDatabase(Path("Season.vdr"), dbLangGeneral, dbEncrypt); }),
            err::DatabaseExists);
  EXPECT_EQ(Open("Season.vdr").OpenRecordset("Week1").RecordCount(), 21);  // untouched
}

TEST_F(OpenClose, BadOpensFailAtOnceWithTheirJetNumber) {
  MakeSeason("Season.vdr");
  MakeSeason("Marked.vdr");
  InsertMarkers("Marked.vdr");
  std::ofstream(Path("Text.vdr")) << "This is a plain text file, not a database at all, long enough to be read.";
  std::ofstream(Path("Empty.vdr")).close();
  struct Case {
    const char* file;
    std::string connect;
    int number;
  } cases[] = {
      {"Season.vdr", ";pwd=wrong password", err::NotValidPassword},
      {"Season.vdr", "", err::NotValidPassword},
      {"Season.vdr", ";PWD=" + SeasonPassword.substr(1), err::NotValidPassword},
      {"Marked.vdr", ";pwd=" + SeasonPassword, err::NotValidPassword},
      {"Text.vdr", ";pwd=" + SeasonPassword, err::NotValidPassword},
      {"Missing.vdr", ";pwd=" + SeasonPassword, err::FileNotFound},
      {"Empty.vdr", ";pwd=" + SeasonPassword, err::NotValidPassword},
      {"Empty.vdr", "", err::NotValidPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.connect);
    EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Path(c.file), true, false, c.connect); }), c.number);
  }
  EXPECT_EQ(ErrorOf([&] { DBEngine::OpenDatabase(Path("Season.vdr"), false, false, ";PWD=" + SeasonPassword); }), 0);
}

// The first page (and with it the password) is sound; a page inside is not.
TEST_F(OpenClose, ADamagedPageInsideFailsItsReadAsADamagedDatabase) {
  MakeSeason("Season.vdr");
  int page = 0;
  {
    Database db = Open("Season.vdr");
    MakeWeekTable(db, "Week2");
    page = RootPage(db, "Week2");
  }
  DamagePage("Season.vdr", page);
  Database db = Open("Season.vdr", true);
  EXPECT_EQ(db.OpenRecordset("Week1").RecordCount(), 21);
  EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("Week2"); }), err::DamagedDatabase);
  EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Week2 SET Home = 'x';"); }), err::DamagedDatabase);
}

TEST_F(OpenClose, ExclusiveOpenRefusesEverySecondConnectionOfThisProcess) {
  MakeSeason("Season.vdr");
  Database held = Open("Season.vdr", true);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), err::FileInUse);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false); }), err::OpenedExclusively);
  held.Close();
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), 0);
}

// A file just made and held on in place of reopening it: the same holds as an exclusive open, on the key it was
// made with, and what it is given is in the file once it closes.
TEST_F(OpenClose, AFileMadeAndHeldExclusivelyIsHeldAsAnExclusiveOpenHoldsIt) {
  Database made = NewDatabase("Season.vdr");
  MakeWeekTable(made, "Week1");
  made.HoldExclusively();
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), err::FileInUse);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false); }), err::OpenedExclusively);
  EXPECT_EQ(ProbeFromAnotherProcess("Season.vdr"), err::FileInUse);
  ExpectWrittenOnceClosed(made);
}

// A file made under a work name takes its own name only once finished: held there as an exclusive open holds it, on
// the key it was made with, which is derived once for both names; it opens later with its password as any file.
TEST_F(OpenClose, AFileMadeUnderAWorkNameIsPutInPlaceHeldOnTheKeyItWasMadeWith) {
  const KeyDerivationCount count;
  Database made = NewDatabase(".work.vdr");
  MakeWeekTable(made, "Week1");
  made.PutInPlace(Path("Season.vdr"));
  EXPECT_EQ(count.Counted(), 1);
  EXPECT_FALSE(std::filesystem::exists(Path(".work.vdr")));
  EXPECT_EQ(made.Name(), std::filesystem::weakly_canonical(Path("Season.vdr")).string());
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), err::FileInUse);
  EXPECT_EQ(ProbeFromAnotherProcess("Season.vdr"), err::FileInUse);
  ExpectWrittenOnceClosed(made);
}

// The move goes through the files layer's durable put-in-place; when it fails nothing takes the name, the made
// file is left whole for its maker and the database is closed.
TEST_F(OpenClose, AFailedPutInPlaceLeavesTheMadeFileAndNoFileOfTheName) {
  Database made = NewDatabase(".work.vdr");
  MakeWeekTable(made, "Week1");
  DiskSteps steps;
  steps.FailWhen([](const DiskSteps::Step& step) { return step.kind == files::DiskStep::Rename ? EIO : 0; });
  EXPECT_NE(ErrorOf([&] { made.PutInPlace(Path("Season.vdr")); }), 0);
  EXPECT_FALSE(made.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(Path("Season.vdr")));
  ASSERT_GE(steps.All().size(), 2u);
  EXPECT_EQ(steps.All()[0].kind, files::DiskStep::SyncFile) << "the made file is on the disk before its rename";
  steps.FailWhen({});
  std::filesystem::rename(Path(".work.vdr"), Path("Season.vdr"));
  Database again = Open("Season.vdr", true);
  EXPECT_EQ(again.OpenRecordset("Week1", dbOpenSnapshot).RecordCount(), 21);
}

TEST_F(OpenClose, ExclusiveOpenRefusesAnotherProcessFromTheMomentItOpens) {
  MakeSeason("Season.vdr");
  ASSERT_EQ(ProbeFromAnotherProcess("Season.vdr"), 0);
  {
    Database held = Open("Season.vdr", true);  // nothing written yet
    EXPECT_EQ(ProbeFromAnotherProcess("Season.vdr"), err::FileInUse);
  }
  EXPECT_EQ(ProbeFromAnotherProcess("Season.vdr"), 0);
}

// An exclusive open is refused while anyone has the file open, and a shared open while someone holds it exclusively;
// a refused open leaves the others' connections working.
TEST_F(OpenClose, ExclusiveOpenIsRefusedWhileAnotherProcessHasTheFileOpen) {
  MakeSeason("Season.vdr");
  Database first = Open("Season.vdr");
  Database second = Open("Season.vdr");
  OtherProcess exclusive(Path("Season.vdr"), SeasonPassword, "exclusive");
  EXPECT_EQ(exclusive.Number(), err::FileInUse);
  for (Database* db : {&first, &second}) {
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE Week1 SET Winner = 'Lions' WHERE [Row] = 2;"); }), 0);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("Week1").RecordCount(); }), 0);
  }
  exclusive.Release();
  first.Close();
  second.Close();

  OtherProcess shared(Path("Season.vdr"), SeasonPassword, "shared");
  ASSERT_EQ(shared.Number(), 0);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), err::FileInUse);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false).OpenRecordset("Week1").RecordCount(); }), 0);
  shared.Release();
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), 0);
}

TEST_F(OpenClose, SharedOpenIsRefusedWhileAnotherProcessHoldsTheFileExclusively) {
  MakeSeason("Season.vdr");
  OtherProcess exclusive(Path("Season.vdr"), SeasonPassword, "exclusive");
  ASSERT_EQ(exclusive.Number(), 0);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false); }), err::OpenedExclusively);
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), err::FileInUse);
  exclusive.Release();
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", false); }), 0);
}

// Whether a file may be deleted or replaced: not while a connection of this process or another one has it open.
// Asking leaves this process's connections as they were.
TEST_F(OpenClose, AFileIsHeldWhileAnyConnectionHasItOpen) {
  MakeSeason("Season.vdr");
  EXPECT_FALSE(FileHeld(Path("Season.vdr")));
  EXPECT_FALSE(FileHeld(Path("Missing.vdr")));
  for (const bool exclusive : {false, true}) {
    Database held = Open("Season.vdr", exclusive);
    EXPECT_TRUE(FileHeld(Path("Season.vdr"))) << exclusive;
    EXPECT_EQ(ErrorOf([&] { held.Execute("UPDATE Week1 SET Winner = 'Lions' WHERE [Row] = 2;"); }), 0);
    EXPECT_TRUE(FileHeld(Path("Season.vdr"))) << "still held after asking: " << exclusive;
  }
  EXPECT_FALSE(FileHeld(Path("Season.vdr")));
  OtherProcess shared(Path("Season.vdr"), SeasonPassword, "shared");
  ASSERT_EQ(shared.Number(), 0);
  EXPECT_TRUE(FileHeld(Path("Season.vdr")));
  shared.Release();
  EXPECT_FALSE(FileHeld(Path("Season.vdr")));
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr", true); }), 0);
}

// Whether ending the process at once could leave a database of its own half written: a file being made counts, and
// another process's connection does not.
TEST_F(OpenClose, AnyFileIsHeldHereWhileAConnectionOfThisProcessIsOpen) {
  EXPECT_FALSE(AnyFileHeldHere());
  Database made = DBEngine::CreateDatabase(Path("New.vdr"), dbLangGeneral, dbEncrypt);
  EXPECT_TRUE(AnyFileHeldHere()) << "a file being made";
  made.Close();
  EXPECT_FALSE(AnyFileHeldHere());
  MakeSeason("Season.vdr");
  OtherProcess shared(Path("Season.vdr"), SeasonPassword, "shared");
  ASSERT_EQ(shared.Number(), 0);
  EXPECT_FALSE(AnyFileHeldHere());
  shared.Release();
}

// Two shared connections may write by turns: one waits a moment for the other's write to end.
TEST_F(OpenClose, ASharedWriteWaitsBrieflyForAnotherProcesssWrite) {
  MakeSeason("Season.vdr");
  OtherProcess writing(Path("Season.vdr"), SeasonPassword, "writing");
  ASSERT_EQ(writing.Number(), 0);
  Database db = Open("Season.vdr");
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    writing.Release();
  });
  EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Week1 SET Winner = 'Bears' WHERE [Row] = 3;"); }), 0);
  release.join();
  Recordset rs = db.OpenRecordset("SELECT Winner FROM Week1 WHERE [Row] = 1", dbOpenSnapshot);
  EXPECT_EQ(rs.Fields("Winner").Value(), vb::Variant("held"));
}

TEST_F(OpenClose, ReadOnlyOpenReadsButRefusesWrites) {
  MakeSeason("Season.vdr");
  Database db = DBEngine::OpenDatabase(Path("Season.vdr"), false, true, ";pwd=" + SeasonPassword);
  EXPECT_EQ(db.OpenRecordset("Week1").RecordCount(), 21);
  EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Week1 SET Visitor = 'x';"); }), err::ReadOnly);
}

TEST_F(OpenClose, PasswordCanBeChangedAndTheOldOneNoLongerOpens) {
  MakeSeason("Season.vdr");
  {
    Database db = Open("Season.vdr", true);
    EXPECT_EQ(ErrorOf([&] { db.NewPassword("not it", OtherPassword); }), err::NotValidPassword);
    db.NewPassword(SeasonPassword, OtherPassword);
  }
  EXPECT_EQ(ErrorOf([&] { Open("Season.vdr"); }), err::NotValidPassword);
  EXPECT_EQ(Open("Season.vdr", false, OtherPassword).OpenRecordset("Week1").RecordCount(), 21);
}

TEST_F(OpenClose, ConnectTextGivesThePassword) {
  EXPECT_EQ(PasswordFromConnect(";pwd=abc"), "abc");
  EXPECT_EQ(PasswordFromConnect(";LANGID=0x0409;PWD=a b;c"), "a b");
  EXPECT_EQ(PasswordFromConnect(";LANGID=0x0409"), "");
}

}  // namespace
}  // namespace vb::test
