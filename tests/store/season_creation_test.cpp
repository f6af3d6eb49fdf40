// Creating a season file: New Season's named file, and the start-up's own choice of name with its disclaimer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings/settings.h"
#include "platform/files/work_file.h"
#include "platform/forms/services.h"
#include "platform/text/file_bytes.h"
#include "tests/store/file_attributes.h"
#include "tests/store/support/season_test_support.h"
#include "tests/support/stored_settings.h"
#include "tests/support/work_leftovers.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;

class SeasonCreation : public SeasonTest {
protected:
  fs::path InProgram(const std::string& name) const { return folders.Program() / name; }

  // The file is a season: it opens with the season password and has week 1.
  void ExpectSeasonFile(const std::string& fileName) {
    Database db = OpenSeasonFile(fileName);
    EXPECT_TRUE(db.TableDefs().Contains("Week1"));
    EXPECT_EQ(db.OpenRecordset("Week1", dbOpenSnapshot).RecordCount(), 21);
  }

  void ExpectDisclaimer() { host.ExpectMsgBox("entertainment", vb::vbOK, "Vandreth Disclaimer"); }

  // A new season is made, and made in time, past each kind of leftover at `at`, which goes; a link's target stays.
  void MakesPast(const fs::path& at) {
    w.Show();
    for (const vb::test::Leftover leftover : vb::test::AllLeftovers) {
      SCOPED_TRACE(vb::test::LeftoverName(leftover));
      vb::test::PutLeftover(leftover, at, folders.Root() / "outside.txt");
      w.SeasonFileArg = "Office Pool.vdr";
      bool made = false;
      EXPECT_TRUE(vb::test::EndsInTime(at, [&] { made = store.CreateSeasonDatabase(); })) << "the creation waited";
      EXPECT_TRUE(made);
      ExpectSeasonFile("Office Pool.vdr");
      EXPECT_FALSE(fs::exists(fs::symlink_status(at)));
      if (leftover == vb::test::Leftover::LinkToAFile) {
        EXPECT_EQ(vb::ReadBinaryFile((folders.Root() / "outside.txt").string()), vb::test::OutsideBytes);
      }
      fs::remove(InProgram("Office Pool.vdr"));
    }
  }
};

TEST_F(SeasonCreation, NewSeasonCreatesTheNamedFileWithoutDisclaimerOrSample) {
  w.Show();
  w.SeasonFileArg = "Office Pool.vdr";
  ASSERT_TRUE(store.CreateSeasonDatabase());
  ExpectSeasonFile("Office Pool.vdr");
  EXPECT_EQ(ReadSetting("Week"), " Week 1");
  EXPECT_FALSE(fs::exists(InProgram("Schedule.crd")));
  EXPECT_EQ(w.SeasonFileArg, "Office Pool.vdr");
}

TEST_F(SeasonCreation, NewSeasonOverAnExistingFileFailsAndLeavesIt) {
  folders.Write("program/Office Pool.vdr", "someone else's file");
  w.Show();
  w.SeasonFileArg = "Office Pool.vdr";
  host.ExpectMsgBox("Vandreth has encountered an error.  Cannot create a new season. (3204)", vb::vbOK, "Vandreth");
  EXPECT_FALSE(store.CreateSeasonDatabase());
  EXPECT_EQ(w.Label1(0).Caption(), "Error");
  std::ifstream in(InProgram("Office Pool.vdr"));
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "someone else's file");
  EXPECT_EQ(host.MsgBoxFlags().back() & vb::vbExclamation, vb::vbExclamation);
}

// Whatever a crash or another program left at the new season's work name goes, without the creation waiting on it.
TEST_F(SeasonCreation, ALeftoverAtTheWorkNameIsTakenAway) {
  MakesPast(vb::WorkNameFor(InProgram("Office Pool.vdr").string()));
}

// A make killed in its first transaction leaves its journal beside the work name: the next make is a new file, and
// no journal, nor anything else at its name, is played into it or waited on.
TEST_F(SeasonCreation, ALeftoverAtTheWorkFilesJournalIsTakenAway) {
  MakesPast(vb::WorkNameFor(InProgram("Office Pool.vdr").string()) + "-journal");
}

TEST_F(SeasonCreation, FirstStartCreatesTheDefaultSeasonWithDisclaimerAndSample) {
  host.Clock().SetNow({2025, 1, 15, 9, 0, 0});
  ExpectDisclaimer();
  ASSERT_TRUE(store.CreateSeasonDatabase());
  EXPECT_EQ(w.SeasonFileArg, "Vandreth 2024.vdr");
  ExpectSeasonFile("Vandreth 2024.vdr");
  EXPECT_EQ(ReadSetting("Week"), " Week 1");
  EXPECT_TRUE(fs::exists(InProgram("Schedule.crd")));
  EXPECT_TRUE(fs::exists(InProgram("Vandreth 2024/Schedule.crd")));
  EXPECT_EQ(host.MsgBoxFlags().size(), 1u);
  EXPECT_EQ(host.MsgBoxFlags()[0] & vb::vbExclamation, vb::vbExclamation);
}

TEST_F(SeasonCreation, StartUpNamesTheSeasonFromTheLastSetting) {
  const struct {
    const char* last;
    const char* file;
  } cases[] = {{"Pool", "Pool.vdr"},       {"  Pool  ", "Pool.vdr"},           {"Pool.VDR", "Pool.VDR"},
               {"Pool!", "Pool!.vdr"},     {"../Outside", "Vandreth 2024.vdr"}, {"sub/Pool", "Vandreth 2024.vdr"},
               {"C:Pool", "Vandreth 2024.vdr"},
               // Over 39 characters with ".vdr": the first 35 and ".vdr", as the start-up opens and restores it.
               {"LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.vdr", "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.vdr"},
               {"LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.vdr"},
               {"LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL.vdr"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    WriteSetting("Last", c.last);
    ExpectDisclaimer();
    ASSERT_TRUE(store.CreateSeasonDatabase());
    EXPECT_EQ(w.SeasonFileArg, c.file);
    ExpectSeasonFile(c.file);
    host.Verify();
  }
  EXPECT_FALSE(fs::exists(folders.Root() / "Outside.vdr"));
}

TEST_F(SeasonCreation, StartUpAfterAFailureShowsNoDisclaimer) {
  w.ShownWeek = "StartError";
  ASSERT_TRUE(store.CreateSeasonDatabase());
  ExpectSeasonFile("Vandreth 2024.vdr");
}

TEST_F(SeasonCreation, StartUpReplacesAHiddenReadOnlyFileOfTheChosenName) {
  WriteSetting("Last", "Pool.vdr");
  const fs::path old = folders.Write("program/Pool.vdr", "damaged");
  MakeHiddenReadOnly(old.string());
  ExpectDisclaimer();
  ASSERT_TRUE(store.CreateSeasonDatabase());
  ExpectSeasonFile("Pool.vdr");
  EXPECT_FALSE(IsHiddenOrReadOnly(old.string()));
}

TEST_F(SeasonCreation, StartUpKeepsAnExistingMasterSchedule) {
  folders.Write("program/Schedule.crd", "the organiser's card");
  ExpectDisclaimer();
  ASSERT_TRUE(store.CreateSeasonDatabase());
  std::ifstream in(InProgram("Schedule.crd"));
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "the organiser's card");
}

TEST_F(SeasonCreation, StartUpFailureRemovesTheSplashAndEndsTheProgram) {
  fs::remove_all(folders.Program());
  int splashUnloaded = 0, ended = 0;
  store.UnloadSplash = [&] { ++splashUnloaded; };
  store.EndProgram = [&] { ++ended; };
  host.ExpectMsgBox("Vandreth has encountered an error while loading. (75)", vb::vbOK, "Vandreth");
  EXPECT_FALSE(store.CreateSeasonDatabase());
  EXPECT_EQ(splashUnloaded, 1);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace vd::test
