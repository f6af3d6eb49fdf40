// The start-up's recovery of a damaged season from the backup: the backup is the season's own when its note names
// that season, also after the folders were copied and the files got new identities, and only then.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/dao/dao.h"
#include "platform/files/durable_replace.h"
#include "store/season_layout.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Both folders copied as a user copies them to a new disk or back from a saved copy: the copies take the folders'
// places, the old folders are kept aside, so no file keeps its identity.
void CopyInPlace(const fs::path& folder) {
  const std::string from = folder.string(), to = from + ".copy";
  ASSERT_EQ(std::system(("cp -r '" + from + "' '" + to + "'").c_str()), 0);
  fs::rename(from, from + ".old");
  fs::rename(to, from);
}

class BackupOwnerCases;

struct OwnerCase {
  const char* name;
  // After Pool's backup was made and before Pool is damaged.
  std::function<void(BackupOwnerCases& t)> after;
  bool restored;  // else a new, empty season takes Pool's place
  friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

class BackupOwnerCases : public StartUpTest, public ::testing::WithParamInterface<OwnerCase> {
public:
  using StartUpTest::BackUp;
  void CopyFoldersInPlace() {
    CopyInPlace(folders.Program());
    CopyInPlace(folders.Drive());
  }
  // The backup of `season` made in a child that dies before the `nth` rename onto `name` (counting from 1).
  static void BackUpKilledBeforeRename(const std::string& season, const std::string& name, int nth) {
    const pid_t child = ::fork();
    if (child == 0) {
      int seen = 0;
      vb::files::SetDiskStepHook([&](vb::files::DiskStep step, const std::string&, const std::string& renamedTo) {
        if (step == vb::files::DiskStep::Rename && fs::path(renamedTo).filename() == name && ++seen == nth)
          ::_exit(3);
        return 0;
      });
      BackUp(season);
      ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "killed where the case says";
  }
};

TEST_P(BackupOwnerCases, ADamagedSeasonIsRestoredFromTheBackupItsNoteNames) {
  const OwnerCase& c = GetParam();
  MakeSeasonFile("Pool.vdr", 2, 3);
  MakeSeasonFile("Other.vdr", 1, 1);
  BackUp("Pool");
  c.after(*this);
  WriteSetting("Last", "Pool.vdr");  // a backup names its season in Last
  fs::resize_file(ProgramPath("Pool.vdr"), fs::file_size(ProgramPath("Pool.vdr")) / 2);
  const std::string failed = "The season file 'Pool.vdr' could not be opened. ";
  if (c.restored) {
    host.ExpectMsgBox(failed + "It has been replaced by the backup copy of the season.", vb::vbOK, "Vandreth");
  } else {
    host.ExpectMsgBox("entertainment", vb::vbOK, "Vandreth Disclaimer")
        .ExpectMsgBox(failed + "A new, empty season has been created in its place.", vb::vbOK, "Vandreth");
  }
  Start();
  host.Verify();
  ASSERT_FALSE(w.ProgramEnded);
  EXPECT_EQ(w.ShownSeason(), "Pool");
  ASSERT_TRUE(w.SeasonDb);
  EXPECT_EQ(w.SeasonDb->OpenRecordset("WeekTotals", vb::dao::dbOpenSnapshot).RecordCount(), c.restored ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, BackupOwnerCases,
    ::testing::Values(
        OwnerCase{"SameFolders", [](BackupOwnerCases&) {}, true},
        OwnerCase{"CopiedFolders", [](BackupOwnerCases& t) { t.CopyFoldersInPlace(); }, true},
        OwnerCase{"NoteNamesAnotherSeason", [](BackupOwnerCases& t) { t.BackUp("Other"); }, false},
        OwnerCase{"ReplacedByAnothersKilledBeforeTheMove",
                  [](BackupOwnerCases& t) { t.BackUpKilledBeforeRename("Other", BackupFileName, 1); }, true},
        OwnerCase{"ReplacedByAnothersKilledAfterTheMove",
                  [](BackupOwnerCases& t) {
                    t.BackUpKilledBeforeRename("Other", std::string(BackupFileName) + ".season", 2);
                  },
                  false},
        OwnerCase{"AnUnnamedBackupReplacedKilledBeforeTheMove",
                  [](BackupOwnerCases& t) {
                    t.BackUp("Other");
                    fs::remove(BackupOwnerFile());
                    t.BackUpKilledBeforeRename("Pool", BackupFileName, 1);
                  },
                  false}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vd::test
