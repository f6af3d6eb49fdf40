// The main window's start-up: which season file it opens, how it shows it, and how it recovers from a season file
// that cannot be opened without ever losing one.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <optional>

#include "app/settings/file_passwords.h"
#include "app/main_window_wiring.h"
#include "app/settings/settings.h"
#include "app/startup.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/forms/services.h"
#include "platform/forms/user_input.h"
#include "platform/shell/single_instance.h"
#include "store/lock_markers.h"
#include "store/season_db.h"
#include "store/season_file_care.h"
#include "store/season_layout.h"
#include "app/settings/season_names.h"
#include "tests/app/refused_writes.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/disk_steps.h"
#include "tests/support/screenshot.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;

// Season name that the first start creates, given without ".vdr".
constexpr const char* DefaultSeason = "Vandreth 2024";  // the test clock's year

// Copies the week combo's items in list order.
std::vector<std::string> WeekList(const FrmVandreth& w) {
  std::vector<std::string> items;
  for (int i = 0; i < w.CmbWeek.ListCount(); ++i) items.push_back(w.CmbWeek.List(i));
  return items;
}

// Every check a successful start-up must pass. Last stores the season name plus ".vdr", and Week
// stores the combo's text. No week is dirty. The edit cell is at column 0, row 3. The mouse
// pointer is back to the default.
void ExpectShownAndReady(const FrmVandreth& w, const FrmStart& splash, const std::string& season) {
  EXPECT_FALSE(w.ProgramEnded);
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(splash.Loaded()) << "the splash is gone once the main window shows";
  ASSERT_NE(w.SeasonDb, nullptr);
  EXPECT_EQ(w.ShownSeason(), season);
  EXPECT_EQ(w.Caption(), "Vandreth");
  EXPECT_EQ(w.ShownWeek, w.CmbWeek.Text());
  EXPECT_EQ(ReadSetting("Last"), season + ".vdr");
  EXPECT_EQ(ReadSetting("Week"), w.CmbWeek.Text());
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(w.EditCol, 0);
  EXPECT_EQ(w.EditRow, 3);
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// Looser than a full ended check: no file or database checks, for tests that check the files
// themselves.
void ExpectEndedUnshown(const FrmVandreth& w, const FrmStart& splash) {
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(splash.Visible());
}

// --- The first start.

TEST_F(StartUpTest, FirstStartCreatesTheDefaultSeasonAndShowsItsOnlyWeek) {
  // The disclaimer is expected with an empty prompt, so only its answer and title are pinned here.
  host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer");
  Start();
  ExpectShownAndReady(w, splash, DefaultSeason);
  EXPECT_EQ(WeekList(w), std::vector<std::string>{" Week 1"});
  EXPECT_EQ(w.LblPlayer(1).Caption(), "Week 1 Totals");
  EXPECT_EQ(w.LblTitle.Caption(), "VANDRETH");
  EXPECT_EQ(w.LblFrm(1).Caption(), "Press Esc to Cancel");
  // The sample schedule is placed both in the program folder and in the new season's own folder.
  EXPECT_TRUE(fs::exists(folders.Program() / "Schedule.crd")) << "the sample schedule";
  const fs::path seasonFolder = folders.Program() / DefaultSeason;
  EXPECT_TRUE(fs::exists(seasonFolder / "Schedule.crd"));
  for (const char* sub : {"Reports", "Grid Viewer", "Spreadsheets"}) EXPECT_TRUE(fs::is_directory(seasonFolder / sub));
  EXPECT_TRUE(fs::is_directory(folders.Program() / "Player Picks"));
  vb::test::SaveScreenshot(w, "startup_first_start");
}

TEST_F(StartUpTest, TheSplashShowsCentredWithTheHourglassUntilTheMainWindowShows) {
  MakeSeasonFile("Pool.vdr");
  bool seen = false;
  // The callback runs at a pause of the test clock during the start-up, while the splash is up and
  // the main window is not yet shown.
  host.Clock().AtPause(1, [&] {
    seen = true;
    EXPECT_TRUE(splash.Visible());
    EXPECT_FALSE(w.Visible());
    // The screen size is 1024 x 768 multiplied by 15. Free width is (15360 - 4830) / 2 = 5265,
    // split evenly on both sides. Top is (11520 - 3000) / 3 = 2840, a third of the free height
    // above.
    EXPECT_EQ(splash.Left(), (1024 * 15 - 4830) / 2);
    EXPECT_EQ(splash.Top(), (768 * 15 - 3000) / 3);
    EXPECT_EQ(vb::Screen.MousePointer(), vb::vbArrowHourglass);
    EXPECT_EQ(splash.LblStart(1).Caption(), "Vandreth");
    EXPECT_EQ(splash.LblStart(2).Caption(), "Version 1.20");
    vb::test::SaveScreenshot(splash, "splash_window");
  });
  Start();
  EXPECT_TRUE(seen);
  ExpectShownAndReady(w, splash, "Pool");
}

TEST_F(StartUpTest, TheSplashShowsItsPictureUnderTheCaptions) {
  // VANDRETH_CARRIED_DIR is the build's resource folder, so the splash finds its picture. The
  // variable is unset right after Start so later tests do not see it.
  setenv("VANDRETH_RESOURCE_DIR", VANDRETH_CARRIED_DIR, 1);
  MakeSeasonFile("Pool.vdr");
  QImage shown;
  host.Clock().AtPause(1, [&] { shown = vb::test::SaveScreenshot(splash, "splash_picture").toImage(); });
  Start();
  unsetenv("VANDRETH_RESOURCE_DIR");
  ASSERT_FALSE(shown.isNull());
  // The source picture is scaled to the screenshot's size, so the same point can be compared in
  // both.
  const QImage picture = QImage(QString(VANDRETH_CARRIED_DIR) + "/splash.png").scaled(shown.size());
  ASSERT_FALSE(picture.isNull()) << "the picture is carried among the resources";
  // Above the first caption only the picture shows: it is there, stretched over the window, not the back colour.
  const QPoint corner(4, 4);
  EXPECT_NE(shown.pixelColor(corner), QColor(0x10, 0x30, 0x20));
  const QColor expected = picture.pixelColor(corner);
  const QColor seen = shown.pixelColor(corner);
  // Each channel may differ by up to 24, allowing for scaling and rendering differences.
  EXPECT_NEAR(seen.red(), expected.red(), 24);
  EXPECT_NEAR(seen.green(), expected.green(), 24);
  EXPECT_NEAR(seen.blue(), expected.blue(), 24);
}

TEST_F(StartUpTest, TheDisclaimerComesOnlyWithTheSeasonTheFirstStartCreates) {
  host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer");
  Start();
  ASSERT_FALSE(w.ProgramEnded);
  // Dropping the database closes the first start's season. Releasing the instance lock keeps the
  // second start from being refused as another instance.
  w.SeasonDb.reset();
  vb::ReleaseSingleInstance();
  FrmVandreth again;
  WireMainWindow(again);
  FrmStart splashAgain(again);
  splashAgain.Load();
  ExpectShownAndReady(again, splashAgain, DefaultSeason);
  // One message box in all: the first start's disclaimer. The second start shows none.
  EXPECT_EQ(host.MsgBoxFlags().size(), 1u);
}

TEST_F(StartUpTest, NothingIsWrittenIntoTheDesktopsFontsFolder) {
  host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer");
  Start();
  ASSERT_FALSE(w.ProgramEnded);
  // The desktop's fonts folder stays empty after a full start-up.
  EXPECT_TRUE(fs::is_empty(folders.Fonts())) << "the display font is loaded for the program alone";
}

// --- Which season file opens.

struct SeasonChoice {
  std::string name;
  std::optional<std::string> last;  // the stored setting
  std::string week;                 // the stored setting Week
  std::vector<std::string> files;   // season files of the program folder: "Name.vdr:weeks"
  std::string opened;               // the season shown
  // Week text the combo shows after the start-up.
  std::string shownWeek;
  friend void PrintTo(const SeasonChoice& c, std::ostream* os) { *os << c.name; }
};

class SeasonChoiceTest : public StartUpTest, public ::testing::WithParamInterface<SeasonChoice> {};

TEST_P(SeasonChoiceTest, OpensTheExpectedSeasonAndWeek) {
  const SeasonChoice& c = GetParam();
  // Each entry reads "Name.vdr:weeks". For example "Office Pool.vdr:3" makes that file with 3
  // weeks and 2 players.
  for (const std::string& file : c.files) {
    const auto colon = file.find(':');
    MakeSeasonFile(file.substr(0, colon), std::stoi(file.substr(colon + 1)), 2);
  }
  // A nullopt leaves Last unwritten, unlike an empty string.
  if (c.last) WriteSetting("Last", *c.last);
  WriteSetting("Week", c.week);
  Start();
  ExpectShownAndReady(w, splash, c.opened);
  EXPECT_EQ(w.CmbWeek.Text(), c.shownWeek);
  Recordset current = w.SeasonDb->OpenRecordset("SELECT * FROM WeekTotals WHERE Current = 'On';");
  EXPECT_TRUE(current.Eof()) << "no player is current until the week is loaded";
}

// "office pool" opens "Office Pool": the stored name matches in any letter case, with ".vdr"
// added. Without Last, Alpha is taken before Beta. A stored " week 2" shows as " Week 2". Week 5
// of a two-week season falls back to Week 1.
INSTANTIATE_TEST_SUITE_P(
    StartUp, SeasonChoiceTest,
    ::testing::Values(
        SeasonChoice{"LastWithoutExtension", "office pool", " Week 2", {"Office Pool.vdr:3", "Another.vdr:1"},
                     "Office Pool", " Week 2"},
        SeasonChoice{"LastMissingTakesTheFirstFile", "Gone.vdr", " Week 1", {"Another.vdr:2"}, "Another", " Week 1"},
        SeasonChoice{"NoLastTakesTheFirstFile", std::nullopt, " week 2", {"Beta.vdr:2", "Alpha.vdr:2"}, "Alpha",
                     " Week 2"},
        SeasonChoice{"WeekBeyondTheSeasonGivesWeekOne", "Pool.vdr", " Week 5", {"Pool.vdr:2"}, "Pool", " Week 1"},
        // 41 characters with ".vdr": the file named by the first 35 and ".vdr" opens.
        SeasonChoice{"LongStoredNameIsCut", std::string(37, 'L') + ".vdr", "", {std::string(35, 'L') + ".vdr:1"},
                     std::string(35, 'L'), " Week 1"}),
    [](const ::testing::TestParamInfo<SeasonChoice>& info) { return info.param.name; });

TEST_F(StartUpTest, ASeasonWithAnEmptyRegistrationOpensWithTheWeekListsDesignedWeeks) {
  // One week and two players. Then the Registration rows are deleted, and the database's scope
  // ends with the block before the start-up opens the file.
  const std::string path = MakeSeasonFile("Pool.vdr", 1, 2);
  {
    Database db = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
    db.Execute("DELETE FROM Registration;");
  }
  WriteSetting("Last", "Pool.vdr");
  Start();
  ExpectShownAndReady(w, splash, "Pool");
  const std::vector<std::string> weeks = WeekList(w);
  // With Registration empty, the list holds 17 weeks although the file was made with one.
  ASSERT_EQ(weeks.size(), 17u);
  EXPECT_EQ(weeks.front(), " Week 1");
  EXPECT_EQ(weeks.back(), " Week 17");
  EXPECT_EQ(w.CmbWeek.Text(), " Week 1");
  EXPECT_TRUE(vb::ListFiles(folders.Program().string(), "*.damaged*", vb::vbHidden).empty()) << "nothing set aside";
  EXPECT_FALSE(vb::FileExists(ProgramPath("Vandreth 2024.vdr")));
}

TEST_F(StartUpTest, AHiddenSeasonFileBecomesVisibleAndItsLockMarkersGo) {
  // With 17 weeks and 100 players the file is long enough to reach the third lock run's position,
  // which the assertion guards.
  const std::string path = MakeSeasonFile("Pool.vdr", 17, 100);
  const std::string unlocked = Bytes(path);
  ASSERT_GT(unlocked.size(), LockRuns[2].Position);
  vb::WriteBinaryFile(path, *WithLockMarkers(unlocked));
  // The file is left both hidden and marked archive.
  vb::SetAttr(path, vb::vbHidden | vb::vbArchive);
  WriteSetting("Last", "Pool.vdr");
  Start();
  ExpectShownAndReady(w, splash, "Pool");
  // Only the archive bit remains: the hidden bit was cleared.
  EXPECT_EQ(vb::GetAttr(path), vb::vbArchive);
  EXPECT_EQ(WeekList(w).size(), 17u) << "the unlocked file opened";
  w.SeasonDb.reset();
  // WithoutLockMarkers gives no value when the bytes carry no markers.
  EXPECT_FALSE(WithoutLockMarkers(Bytes(path)).has_value()) << "the file carries no markers any more";
}

TEST_F(StartUpTest, ASeasonNameWithARefusedCharacterEndsTheProgram) {
  WriteSetting("Last", "Bad!Name");
  host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer");
  // The name is shown upper-cased with ".VDR" added, followed by the list of refused characters.
  // The disclaimer comes before this message.
  host.ExpectMsgBox("BAD!NAME.VDR\n\nThis season filename contains one of the following characters:\n" +
                        std::string(23, ' ') + "\\ / : * ? \" < > | ! [ ] ' { }\n"
                        "Remove any of these characters from the name and restart Vandreth.",
                    vb::vbOK, "Vandreth");
  Start();
  ExpectEndedUnshown(w, splash);
  EXPECT_EQ(ReadSetting("Last"), "Bad!Name") << "the setting stays as stored";
}

// A season file that another process has open is never recovered, replaced or removed, whatever Last says.
struct InUseCase {
  const char* name;
  const char* file;
  std::optional<std::string> last;
  bool backup;  // the backup copy of that very season is there
  friend void PrintTo(const InUseCase& c, std::ostream* os) { *os << c.name; }
};

class SeasonInUseTest : public StartUpTest, public ::testing::WithParamInterface<InUseCase> {};

TEST_P(SeasonInUseTest, EndsTheProgramAndLeavesTheFileAlone) {
  const InUseCase& c = GetParam();
  // The file has 2 weeks and 3 players. With a backup, BackUp stores Last, which the next line
  // then overwrites with the case's value.
  const std::string path = MakeSeasonFile(c.file, 2, 3);
  if (c.backup) BackUp(SeasonNameOf(c.file));  // which stores Last
  // A nullopt writes an empty Last here, where SeasonChoiceTest leaves Last unwritten.
  WriteSetting("Last", c.last.value_or(""));
  const std::string before = Bytes(path);
  {
    // The holder's connection stays open through the whole start-up. The block ends its scope
    // before the files are compared.
    Database holder = DBEngine::OpenDatabase(path, true, false, ";pwd=" + SeasonPassword());
    host.ExpectMsgBox(std::string("The file '") + c.file + "' is not available.", vb::vbOK, "Vandreth");
    Start();
  }
  ExpectEndedUnshown(w, splash);
  EXPECT_FALSE(splash.Loaded());
  EXPECT_EQ(Bytes(path), before);
  // Only the season file itself is left, hidden files included: no backup, damaged copy or new
  // season.
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden), std::vector<std::string>{c.file})
      << "nothing was created, kept aside or replaced";
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, SeasonInUseTest,
    ::testing::Values(InUseCase{"NamedByLast", "Pool.vdr", "Pool.vdr", false},
                      InUseCase{"LastEmptyTheDefaultSeason", "Vandreth 2024.vdr", std::nullopt, false},
                      InUseCase{"LastEmptyWithItsBackup", "Vandreth 2024.vdr", std::nullopt, true},
                      InUseCase{"LastEmptyAnotherSeason", "Pool.vdr", std::nullopt, false}),
    [](const ::testing::TestParamInfo<InUseCase>& info) { return info.param.name; });

// A healthy season that the program may not write, the file itself or the folder it lies in, is never recovered,
// replaced or removed either: the start-up says which file and why, and ends.
struct NotWritableCase {
  const char* name;
  bool folder;  // the program folder refuses new files; else the season file refuses writes
  bool backup;  // the backup copy of that very season is there
  const char* reason;
  friend void PrintTo(const NotWritableCase& c, std::ostream* os) { *os << c.name; }
};

class SeasonNotWritableTest : public StartUpTest, public ::testing::WithParamInterface<NotWritableCase> {};

TEST_P(SeasonNotWritableTest, EndsTheProgramSayingWhyAndChangesNothing) {
  const NotWritableCase& c = GetParam();
  const std::string path = MakeSeasonFile("Pool.vdr", 2, 3);  // its players are current: the start-up writes
  if (c.backup) BackUp("Pool");
  WriteSetting("Last", "Pool.vdr");
  const std::string before = Bytes(path);
  const std::string backupBefore = vb::FileExists(BackupFile(), vb::vbHidden) ? Bytes(BackupFile()) : "";
  // Only one of the two refusals is made. It lives until the end of the test, so it covers the
  // whole start-up.
  std::optional<RefusedFileWrites> fileRefused;
  std::optional<RefusedFolderWrites> folderRefused;
  if (c.folder) folderRefused.emplace(folders.Program().string());
  else fileRefused.emplace(path);
  // Unlike the in-use message, this one names the full path and gives the reason with its error
  // number.
  host.ExpectMsgBox("The file '" + path + "' is not available.\n\nVandreth may not write to this file or in its folder: " +
                        c.reason,
                    vb::vbOK, "Vandreth");
  Start();
  ExpectEndedUnshown(w, splash);
  EXPECT_FALSE(splash.Loaded());
  EXPECT_EQ(host.MsgBoxFlags().size(), 1u) << "no disclaimer, no question";
  EXPECT_TRUE(Bytes(path) == before) << "the season file is as it was";
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden), std::vector<std::string>{"Pool.vdr"})
      << "nothing was created, kept aside or replaced";
  EXPECT_TRUE((vb::FileExists(BackupFile(), vb::vbHidden) ? Bytes(BackupFile()) : "") == backupBefore)
      << "the backup is as it was";
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
}

// A refused file gives Permission denied (70). A refused folder gives Path/File access error (75),
// with or without the backup.
INSTANTIATE_TEST_SUITE_P(
    StartUp, SeasonNotWritableTest,
    ::testing::Values(NotWritableCase{"FileRefused", false, false, "Permission denied (70)"},
                      NotWritableCase{"FileRefusedWithItsBackup", false, true, "Permission denied (70)"},
                      NotWritableCase{"FolderRefused", true, false, "Path/File access error (75)"},
                      NotWritableCase{"FolderRefusedWithItsBackup", true, true, "Path/File access error (75)"}),
    [](const ::testing::TestParamInfo<NotWritableCase>& info) { return info.param.name; });

// --- Recovery.

class RecoveryTest : public StartUpTest {
protected:
  // Pool.vdr that the season password no longer opens.
  std::string DamagePool() {
    // Sets the attributes to archive alone before the file is removed. A one-week, zero-player
    // season made with another password then takes its name.
    const std::string path = ProgramPath("Pool.vdr");
    vb::SetAttr(path, vb::vbArchive);
    vb::Kill(path);
    MakeSeasonFile("Pool.vdr", 1, 0, "not the season password");
    return path;
  }
  std::vector<std::string> ProgramFiles() {
    return vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden);
  }
  // Pool of three weeks backed up, then damaged, with Last as given and the restore's message expected; returns the
  // damaged file's bytes.
  std::string DamagePoolOfThreeWeeksWithItsBackup(const std::string& last) {
    // The backup is made before the damage, so it holds the healthy three-week season.
    MakeSeasonFile("Pool.vdr", 3, 4);
    BackUp("Pool");
    const std::string damaged = Bytes(DamagePool());
    WriteSetting("Last", last);
    // The expected text is the part of the message about the restore and the kept copy, which must
    // be named damaged-1.
    host.ExpectMsgBox("It has been replaced by the backup copy of the season.\n\nA copy of the damaged file was kept as '" +
                          ProgramPath("Pool.vdr.damaged-1") + "'.",
                      vb::vbOK, "Vandreth");
    return damaged;
  }
};

TEST_F(RecoveryTest, AWrongPasswordSeasonIsRestoredFromItsBackupAndTheOldFileKept) {
  const std::string damaged = DamagePoolOfThreeWeeksWithItsBackup("Pool.vdr");
  Start();
  ExpectShownAndReady(w, splash, "Pool");
  EXPECT_EQ(WeekList(w).size(), 3u);
  EXPECT_EQ(Bytes(ProgramPath("Pool.vdr.damaged-1")), damaged);
  // The backup keeps its hidden and archive bits. The restored season file carries only the
  // archive bit.
  EXPECT_EQ(vb::GetAttr(BackupFile()), vb::vbHidden | vb::vbArchive);
  EXPECT_EQ(vb::GetAttr(ProgramPath("Pool.vdr")), vb::vbArchive);
}

// Last written in other letter case than the file: the restore replaces that very file, and makes none beside it.
TEST_F(RecoveryTest, ARestoreForLastInOtherCaseReplacesTheSeasonsOwnFile) {
  const std::string damaged = DamagePoolOfThreeWeeksWithItsBackup("pool.vdr");
  Start();
  ExpectShownAndReady(w, splash, "Pool");
  // The open database is the file named "Pool.vdr", not one made under the lower-case name from
  // Last.
  EXPECT_EQ(fs::path(w.SeasonDb->Name()).filename(), "Pool.vdr");
  EXPECT_EQ(WeekList(w).size(), 3u);
  for (const std::string& name : ProgramFiles()) EXPECT_FALSE(name.starts_with("pool")) << name;
  EXPECT_EQ(Bytes(ProgramPath("Pool.vdr.damaged-1")), damaged);
}

struct NoUsableBackup {
  const char* name;
  // When true, the only backup belongs to the season Other, so Pool has no backup of its own that
  // could be used.
  bool foreignBackup;
  friend void PrintTo(const NoUsableBackup& c, std::ostream* os) { *os << c.name; }
};

class NoUsableBackupTest : public RecoveryTest, public ::testing::WithParamInterface<NoUsableBackup> {
protected:
  // Pool is made healthy and then damaged. When the case asks for it, Other is backed up first.
  // Last is then set to Pool.vdr, replacing whatever BackUp stored.
  void SetUp() override {
    MakeSeasonFile("Pool.vdr");
    if (GetParam().foreignBackup) {
      MakeSeasonFile("Other.vdr", 2);
      BackUp("Other");
    }
    damaged_ = Bytes(DamagePool());
    WriteSetting("Last", "Pool.vdr");
  }
  void ExpectQuestion(int answer) {
    // The question shows the error number and names the default season that would be created,
    // answered as the test chooses.
    host.ExpectMsgBox("3031\nThe last season file opened has been corrupted and cannot be opened by Vandreth.\n\n"
                      "The season name (Vandreth 2024.vdr) will be used to create a new season.\n"
                      "If this season file is already in the program folder, it will be overwritten. \n\n"
                      "Do you want to continue?",
                      answer, "Vandreth");
  }
  std::string damaged_;
};

TEST_P(NoUsableBackupTest, NoEndsTheProgramWithoutTouchingAnyFile) {
  const std::string backupBefore = vb::FileExists(BackupFile()) ? Bytes(BackupFile()) : "";
  ExpectQuestion(vb::vbNo);
  Start();
  ExpectEndedUnshown(w, splash);
  EXPECT_EQ(Bytes(ProgramPath("Pool.vdr")), damaged_);
  EXPECT_EQ(vb::FileExists(BackupFile()) ? Bytes(BackupFile()) : "", backupBefore);
  EXPECT_EQ(ReadSetting("Last"), "Pool.vdr");
  // No default season file is made when the answer is No.
  EXPECT_FALSE(vb::FileExists(ProgramPath("Vandreth 2024.vdr")));
}

TEST_P(NoUsableBackupTest, YesShowsANewDefaultSeasonAndLeavesTheDamagedOne) {
  ExpectQuestion(vb::vbYes);
  Start();
  ExpectShownAndReady(w, splash, DefaultSeason);
  // The damaged Pool file stays beside the new default season, byte for byte.
  EXPECT_EQ(Bytes(ProgramPath("Pool.vdr")), damaged_);
  EXPECT_EQ(WeekList(w), std::vector<std::string>{" Week 1"});
}

INSTANTIATE_TEST_SUITE_P(StartUp, NoUsableBackupTest,
                         ::testing::Values(NoUsableBackup{"NoBackup", false}, NoUsableBackup{"ForeignBackup", true}),
                         [](const ::testing::TestParamInfo<NoUsableBackup>& info) { return info.param.name; });

TEST_F(RecoveryTest, AMisshapenSeasonWithoutBackupIsReplacedByANewSeasonOfItsName) {
  // Without a backup, a new empty season takes Pool's name after the disclaimer, and the misshapen
  // bytes are kept as damaged-1.
  const std::string path = MakeMisshapenSeasonFile("Pool.vdr");
  const std::string misshapen = Bytes(path);
  WriteSetting("Last", "Pool.vdr");
  host.ExpectMsgBox("", vb::vbOK, "Vandreth Disclaimer");
  host.ExpectMsgBox("The season file 'Pool.vdr' could not be opened. A new, empty season has been created in its "
                    "place.\n\nA copy of the damaged file was kept as '" + ProgramPath("Pool.vdr.damaged-1") + "'.",
                    vb::vbOK, "Vandreth");
  Start();
  ExpectShownAndReady(w, splash, "Pool");
  EXPECT_EQ(Bytes(ProgramPath("Pool.vdr.damaged-1")), misshapen);
}

// An empty file, as a failed copy may leave one: what is kept of it is the file as found, never a file that the
// start-up's own open has begun to write.
TEST_F(RecoveryTest, TheKeptCopyIsTheFileAsFoundBeforeAnythingOpenedIt) {
  MakeSeasonFile("Pool.vdr", 2);
  BackUp("Pool");
  fs::remove(ProgramPath("Pool.vdr"));
  // The healthy file is replaced by an empty one while its backup stays.
  folders.Write("program/Pool.vdr", "");
  WriteSetting("Last", "Pool.vdr");
  host.ExpectMsgBox("It has been replaced by the backup copy of the season.", vb::vbOK, "Vandreth");
  Start();
  ExpectShownAndReady(w, splash, "Pool");
  ASSERT_TRUE(vb::FileExists(ProgramPath("Pool.vdr.damaged-1")));
  // The kept copy has zero bytes, the file as found, not a file the open had started to write.
  EXPECT_EQ(fs::file_size(ProgramPath("Pool.vdr.damaged-1")), 0u);
}

// Without a backup an empty file is no database at all: the organiser is asked before a new season begins, and the
// empty file is left exactly as it was found.
TEST_F(RecoveryTest, AnEmptySeasonFileWithoutBackupIsLeftAsFound) {
  folders.Write("program/Pool.vdr", "");
  WriteSetting("Last", "Pool.vdr");
  host.ExpectMsgBox("3031\nThe last season file opened has been corrupted and cannot be opened by Vandreth.", vb::vbYes,
                    "Vandreth");
  Start();
  ExpectShownAndReady(w, splash, "Vandreth 2024");
  // The empty Pool file stays empty beside the new default season.
  EXPECT_EQ(fs::file_size(ProgramPath("Pool.vdr")), 0u);
}

TEST_F(RecoveryTest, ASecondFailureAfterARestoreAsksOnce) {
  MakeMisshapenSeasonFile("Pool.vdr");
  // The restore succeeds, but the restored file fails again, which leads to the second question.
  BackUp("Pool");  // the backup is as misshapen as the season
  WriteSetting("Last", "Pool.vdr");
  host.ExpectMsgBox("replaced by the backup copy", vb::vbOK, "Vandreth");
  host.ExpectMsgBox("The file 'Pool.vdr' has been corrupted and cannot be opened by Vandreth.", vb::vbYes, "Vandreth");
  Start();
  ExpectShownAndReady(w, splash, DefaultSeason);
  // Two messages in all: the restore notice and the one question.
  EXPECT_EQ(host.MsgBoxFlags().size(), 2u) << "the new season opens without another question or a disclaimer";
  EXPECT_TRUE(vb::FileExists(ProgramPath("Pool.vdr")));
  EXPECT_TRUE(vb::FileExists(ProgramPath("Pool.vdr.damaged-1")));
}

TEST_F(RecoveryTest, NoToTheSecondFailureEndsTheProgram) {
  MakeMisshapenSeasonFile("Pool.vdr");
  BackUp("Pool");
  WriteSetting("Last", "Pool.vdr");
  host.ExpectMsgBox("replaced by the backup copy", vb::vbOK, "Vandreth");
  host.ExpectMsgBox("has been corrupted and cannot be opened", vb::vbNo, "Vandreth");
  Start();
  ExpectEndedUnshown(w, splash);
  // Answering No creates no default season file.
  EXPECT_FALSE(vb::FileExists(ProgramPath("Vandreth 2024.vdr")));
}

// --- While it runs, and at the end.

TEST_F(StartUpTest, ClosingTheWindowLeavesTheSeasonCompactedWithItsBackup) {
  MakeSeasonFile("Pool.vdr", 2, 3);
  WriteSetting("Last", "Pool.vdr");
  Start();
  ASSERT_FALSE(w.ProgramEnded);
  ASSERT_TRUE(vb::UserClose(w));
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_EQ(w.SeasonDb, nullptr);
  // The backup is marked as Pool's, and its bytes equal the season file after compacting.
  EXPECT_TRUE(w.fileCare().BackupBelongsTo("Pool.vdr"));
  EXPECT_EQ(Bytes(BackupFile()), Bytes(ProgramPath("Pool.vdr")));
  Database reopened = DBEngine::OpenDatabase(ProgramPath("Pool.vdr"), true, false, ";pwd=" + SeasonPassword());
  // Reopening the closed file shows the three WeekTotals rows survived compacting.
  EXPECT_EQ(reopened.OpenRecordset("WeekTotals", dbOpenSnapshot).RecordCount(), 3);
}

// At the end the backup and then the season file are replaced by their compacted copies: each copy is on the disk
// before it takes the file's name, and the name on the disk before the next step.
TEST_F(StartUpTest, ClosingPutsTheBackupAndTheSeasonFileOnTheDiskBeforeTheirNames) {
  MakeSeasonFile("Pool.vdr", 2, 3);
  WriteSetting("Last", "Pool.vdr");
  Start();
  ASSERT_FALSE(w.ProgramEnded);
  // The recording starts here, so only the closing's disk steps are counted.
  vb::test::DiskSteps steps;
  ASSERT_TRUE(vb::UserClose(w));
  EXPECT_TRUE(w.ProgramEnded);
  for (const std::string& file : {BackupFile(), ProgramPath("Pool.vdr")}) {
    SCOPED_TRACE(file);
    // Exactly one rename lands on each file, and every rename onto it is synced.
    EXPECT_EQ(steps.RenamesOnto(file), 1);
    EXPECT_TRUE(steps.EveryRenameOntoIsSynced(file));
  }
}

// A season file carried over from another medium, its extension in capitals: it is the season's file up to the end,
// compacted into the backup and back, and Last keeps naming it.
TEST_F(StartUpTest, ASeasonFileEndingInCapitalsStaysTheSeasonsFileUpToTheBackupAtTheEnd) {
  MakeSeasonFile("Away.vdr", 2, 3);
  // The extension is put in capitals before the start-up, and Last names the file so.
  fs::rename(ProgramPath("Away.vdr"), ProgramPath("Away.VDR"));
  WriteSetting("Last", "Away.VDR");
  Start();
  ASSERT_FALSE(w.ProgramEnded);
  EXPECT_EQ(w.ShownSeason(), "Away");
  EXPECT_EQ(ReadSetting("Last"), "Away.VDR");
  ASSERT_TRUE(vb::UserClose(w));
  EXPECT_TRUE(w.ProgramEnded);
  EXPECT_TRUE(host.MsgBoxPrompts().empty()) << "the closing finished";
  EXPECT_EQ(ReadSetting("Last"), "Away.VDR");
  EXPECT_TRUE(w.fileCare().BackupBelongsTo("Away.VDR"));
  EXPECT_TRUE(Bytes(BackupFile()) == Bytes(ProgramPath("Away.VDR")));
  // No lower-case copy or other season file is left beside Away.VDR.
  EXPECT_EQ(vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden), std::vector<std::string>{"Away.VDR"});
}

TEST_F(StartUpTest, ActivatingTheMainWindowKeepsThePicksWindowOnTop) {
  MakeSeasonFile("Pool.vdr");
  Start();
  vb::Form picks("FrmFile");
  // The main window keeps a raw pointer to this local form. It is cleared before the form goes out
  // of scope at the end of the test.
  w.PicksFilesWindow = &picks;
  w.Activate();
  // A picks window that has not been shown is not made topmost on activation.
  EXPECT_FALSE(picks.Topmost()) << "a picks window not shown is left alone";
  picks.Show();
  w.Activate();
  EXPECT_TRUE(picks.Topmost());
  EXPECT_TRUE(picks.Visible());
  w.PicksFilesWindow = nullptr;
}

}  // namespace
}  // namespace vd::test
