// The settings store: round trips, escaping, application names with backslashes, deletes and atomic writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/work_file.h"
#include "platform/registry/settings.h"
#include "platform/vb_error.h"
#include "tests/support/disk_steps.h"
#include "tests/support/fifo_watchdog.h"
#include "tests/support/temp_folder.h"
#include "tests/support/work_leftovers.h"

namespace vb {
namespace {

// Points XDG_CONFIG_HOME at a fresh temporary folder per test and drives SaveSetting, GetSetting,
// GetAllSettings and DeleteSetting against the INI file under it. The tests cover the file's
// location, defaults when it is missing, exact round trips, case-insensitive names, in-place
// replacement, three levels of delete, and refused empty names. Others check that saves go through
// a synced work file that is renamed and never left behind, that folders and FIFOs at the path
// raise error 75 without blocking, and that two processes lose nothing. kApp's backslashes become
// part of section names.
const char* const kApp = "Brelmox\\Vandreth\\home\\me\\Vandreth";

class SettingsTest : public testing::Test {
protected:
  // Set before each test so every call resolves the file under the temporary folder; TearDown
  // clears it again so the HOME fallback test and later tests see no leftover value.
  void SetUp() override { ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
  // Binary mode returns CR bytes and raw bytes exactly as stored.
  std::string FileText() {
    std::ifstream in(SettingsFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  test::TempFolder dir;
};

TEST_F(SettingsTest, TheFileLivesUnderTheConfigFolder) {
  // With XDG_CONFIG_HOME set, the path is that folder plus vandreth/settings.ini; without it,
  // $HOME/.config takes its place.
  EXPECT_EQ(SettingsFilePath(), (dir.path() / "vandreth/settings.ini").string());
  ::unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  EXPECT_EQ(SettingsFilePath(), std::string(home) + "/.config/vandreth/settings.ini");
}

TEST_F(SettingsTest, AMissingFileGivesDefaults) {
  // A missing key returns the given default, or an empty string when none is given.
  EXPECT_EQ(GetSetting(kApp, "File", "Tie", "0"), "0");
  EXPECT_EQ(GetSetting(kApp, "File", "Last"), "");
  EXPECT_TRUE(GetAllSettings(kApp, "File").empty());
  // Reading never creates the file.
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));
}

TEST_F(SettingsTest, ValuesRoundTripWhateverTheyHold) {
  // Leading and trailing blanks, '=' signs, brackets, newlines, CR LF, percent signs, comment
  // markers, non-ASCII text, a stray byte and backslashes must each come back byte for byte.
  const char* values[] = {
      "Vandreth 2026.vdr", " Week 3", "trailing  ", "", "a=b=c", "[not a section]", "line1\nline2", "cr\r\nlf",
      "100%", "%41 stays", "; not a comment", "Müller – €", "stray \xE9 byte", "back\\slash\\",
  };
  int n = 0;
  for (const char* v : values) SaveSetting(kApp, "File", "Key" + std::to_string(n++), v);
  n = 0;
  // Keys run Key0, Key1 … in the same order, so each value is read back under the key it was saved
  // with.
  for (const char* v : values) EXPECT_EQ(GetSetting(kApp, "File", "Key" + std::to_string(n++), "?"), v);
}

TEST_F(SettingsTest, KeysWithMarkersRoundTrip) {
  // Keys with '=', brackets, comment markers, padding and tabs, including one made only of
  // whitespace, must be neither trimmed nor read as syntax.
  const char* keys[] = {"a=b", "[x]", ";k", "#k", " padded ", "\ttabbed\t", "\t \t", "Week 3T", "Ü"};
  for (const char* k : keys) SaveSetting(kApp, "File", k, std::string("value of ") + k);
  for (const char* k : keys) EXPECT_EQ(GetSetting(kApp, "File", k), std::string("value of ") + k) << k;
}

// A key that starts with a zero-width no-break space starts its line with the bytes of a byte-order mark.
TEST_F(SettingsTest, AKeyStartingWithAByteOrderMarkRoundTrips) {
  SaveSetting(kApp, "File", "\xEF\xBB\xBF" "Tie", "1");
  SaveSetting(kApp, "File", "Tie", "0");
  // The leading bytes stay part of the key, so the two keys remain distinct entries.
  EXPECT_EQ(GetSetting(kApp, "File", "\xEF\xBB\xBF" "Tie"), "1");
  EXPECT_EQ(GetSetting(kApp, "File", "Tie"), "0");
}

TEST_F(SettingsTest, EachInstallationFolderKeepsItsOwnSettings) {
  SaveSetting("Brelmox\\Vandreth\\home\\me\\Vandreth", "File", "Last", "One.vdr");
  SaveSetting("Brelmox\\Vandreth\\home\\me\\Other", "File", "Last", "Two.vdr");
  EXPECT_EQ(GetSetting("Brelmox\\Vandreth\\home\\me\\Vandreth", "File", "Last"), "One.vdr");
  EXPECT_EQ(GetSetting("Brelmox\\Vandreth\\home\\me\\Other", "File", "Last"), "Two.vdr");
  // The section header is the application name, a backslash, then the section, and lines end in a
  // bare LF.
  EXPECT_NE(FileText().find("[Brelmox\\Vandreth\\home\\me\\Vandreth\\File]\nLast=One.vdr\n"), std::string::npos);
}

TEST_F(SettingsTest, NamesAreFoundIgnoringCase) {
  SaveSetting(kApp, "File", "Auto", "1");
  // Application, section and key are all matched without regard to case.
  EXPECT_EQ(GetSetting("BRELMOX\\vandreth\\HOME\\me\\Vandreth", "file", "AUTO"), "1");
  SaveSetting(kApp, "FILE", "auto", "0");
  auto all = GetAllSettings(kApp, "File");
  ASSERT_EQ(all.size(), 1u);
  // A save in another case updates the same entry and keeps its first spelling, Auto, with the new
  // value.
  EXPECT_EQ(all[0], (std::pair<std::string, std::string>{"Auto", "0"}));
}

TEST_F(SettingsTest, SavingKeepsTheOrderAndReplacesInPlace) {
  SaveSetting(kApp, "File", "Last", "a.vdr");
  SaveSetting(kApp, "File", "Week", " Week 1");
  SaveSetting(kApp, "File", "Last", "b.vdr");
  auto all = GetAllSettings(kApp, "File");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, "Last");
  // Replacing Last keeps it in first place, ahead of the Week entry saved after it.
  EXPECT_EQ(all[0].second, "b.vdr");
  EXPECT_EQ(all[1].first, "Week");
}

TEST_F(SettingsTest, DeleteRemovesKeySectionOrApplication) {
  SaveSetting(kApp, "File", "Last", "a.vdr");
  SaveSetting(kApp, "File", "Week", " Week 2");
  SaveSetting(kApp, "Window", "Left", "10");
  SaveSetting("Other", "File", "Last", "keep.vdr");

  // Given a key, one entry goes; given a section, the section goes; given only the application,
  // all its sections go. Another application's entries stay.
  DeleteSetting(kApp, "File", "Last");
  EXPECT_EQ(GetSetting(kApp, "File", "Last", "gone"), "gone");
  EXPECT_EQ(GetSetting(kApp, "File", "Week"), " Week 2");

  DeleteSetting(kApp, "File");
  EXPECT_EQ(GetSetting(kApp, "File", "Week", "gone"), "gone");
  EXPECT_EQ(GetSetting(kApp, "Window", "Left"), "10");

  DeleteSetting(kApp);
  EXPECT_EQ(GetSetting(kApp, "Window", "Left", "gone"), "gone");
  EXPECT_EQ(GetSetting("Other", "File", "Last"), "keep.vdr");
}

TEST_F(SettingsTest, DeletingWhatIsNotThereRaisesError5) {
  SaveSetting(kApp, "File", "Week", " Week 2");
  // The unary + turns each captureless lambda into a function pointer, so the braced list has a
  // single element type.
  for (auto f : {+[] { DeleteSetting(kApp, "File", "Last"); }, +[] { DeleteSetting(kApp, "Nothing"); },
                 +[] { DeleteSetting("No app"); }}) {
    try {
      f();
      ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
      EXPECT_EQ(e.Number, 5);
    }
  }
  // A failed delete leaves the file as it was.
  EXPECT_EQ(GetSetting(kApp, "File", "Week"), " Week 2");
}

TEST_F(SettingsTest, EmptyNamesAreRefused) {
  // An empty application, section or key each throws VbError.
  EXPECT_THROW(SaveSetting("", "File", "Last", "x"), VbError);
  EXPECT_THROW(SaveSetting(kApp, "", "Last", "x"), VbError);
  EXPECT_THROW(SaveSetting(kApp, "File", "", "x"), VbError);
}

TEST_F(SettingsTest, WritesLeaveNoTemporaryFile) {
  for (int i = 0; i < 20; ++i) SaveSetting(kApp, "File", "K" + std::to_string(i), "v");
  DeleteSetting(kApp, "File", "K3");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "vandreth"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  // After twenty saves and a delete, only the file and its lock file remain, so no work file
  // survives.
  EXPECT_EQ(names, (std::vector<std::string>{"settings.ini", "settings.ini.lock"}));
}

// Whatever a crash or another program left at the settings file's work name goes, without the save waiting on it.
TEST_F(SettingsTest, ALeftoverAtTheWorkNameIsTakenAway) {
  SaveSetting(kApp, "File", "Made", "first");
  for (const test::Leftover leftover : test::AllLeftovers) {
    SCOPED_TRACE(test::LeftoverName(leftover));
    // This is the temporary name a save writes before renaming onto the settings file.
    const std::filesystem::path work = WorkNameFor(SettingsFilePath());
    test::PutLeftover(leftover, work, dir.path() / "outside.txt");
    // EndsInTime requires the save to return without waiting on whatever sits at the work name.
    EXPECT_TRUE(test::EndsInTime(work, [&] { SaveSetting(kApp, "File", "Last", test::LeftoverName(leftover)); }));
    EXPECT_EQ(GetSetting(kApp, "File", "Last"), test::LeftoverName(leftover));
    EXPECT_EQ(GetSetting(kApp, "File", "Made"), "first");
    // symlink_status sees a dangling link as well, so a leftover link must be gone, not merely
    // broken.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(work)));
  }
}

TEST_F(SettingsTest, ASaveIsOnTheDiskBeforeItTakesTheFilesName) {
  SaveSetting(kApp, "File", "Week", " Week 1");
  // DiskSteps records renames and syncs made from here on, so only the second save is counted.
  test::DiskSteps steps;
  SaveSetting(kApp, "File", "Week", " Week 2");
  // Exactly one rename onto the file per save, and every such rename is preceded by a sync.
  EXPECT_EQ(steps.RenamesOnto(SettingsFilePath()), 1);
  EXPECT_TRUE(steps.EveryRenameOntoIsSynced(SettingsFilePath()));
}

TEST_F(SettingsTest, AHandWrittenFileIsRead) {
  std::filesystem::create_directories(dir.path() / "vandreth");
  // CR LF endings, a comment line, indentation and a line with no '=' are all tolerated.
  std::ofstream(SettingsFilePath()) << "; comment\r\n[" << kApp << "\\File]\r\n  Sound = 1\r\nbroken line\r\nLoop=True\r\n";
  // The key loses its surrounding blanks, but the value keeps everything after '=', so the value
  // is " 1" with its leading blank.
  EXPECT_EQ(GetSetting(kApp, "File", "Sound"), " 1");
  EXPECT_EQ(GetSetting(kApp, "File", "Loop"), "True");
}

// One line a hand or another program spoilt does not spoil the others, nor does the next save.
TEST_F(SettingsTest, AStrayByteSpoilsOnlyItsOwnLine) {
  std::filesystem::create_directories(dir.path() / "vandreth");
  std::ofstream(SettingsFilePath(), std::ios::binary)
      << "[" << kApp << "\\File]\nLast=Jörg 2026.vdr\nNote=caf\xE9\nWeek= Week 3\n";
  EXPECT_EQ(GetSetting(kApp, "File", "Last"), "Jörg 2026.vdr");
  EXPECT_EQ(GetSetting(kApp, "File", "Note"), "café");
  SaveSetting(kApp, "File", "Week", " Week 4");
  EXPECT_EQ(GetSetting(kApp, "File", "Last"), "Jörg 2026.vdr");
  EXPECT_EQ(GetSetting(kApp, "File", "Note"), "café");
  // The rewrite keeps the neighbouring line's UTF-8 text byte for byte.
  EXPECT_NE(FileText().find("Last=Jörg 2026.vdr\n"), std::string::npos) << FileText();
}

// A folder or a FIFO where the file should be: every call says so at once, naming the file, and nothing is written in
// its place.
TEST_F(SettingsTest, AFileThatCannotBeReadIsRefusedAtOnceAndNeverWrittenOver) {
  const std::string path = SettingsFilePath();
  const struct {
    const char* name;
    void (*make)(const std::string& path);
    std::filesystem::file_type type;
    const char* reason;
  } cases[] = {
      {"folder", [](const std::string& p) { std::filesystem::create_directories(p + "/inside"); },
       std::filesystem::file_type::directory, "Is a folder"},
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, std::filesystem::file_type::fifo,
       "Is not a plain file"},
  };
  std::filesystem::create_directories(dir.path() / "vandreth");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(path);
    // The watchdog steps in if a call blocks opening the FIFO; Stop returns true when that
    // happened.
    test::FifoWatchdog watchdog(path);
    // Reading, listing, saving and deleting all raise error 75 with the reason, the path and
    // Reading set, because each must read the file first.
    for (auto call : {+[] { GetSetting(kApp, "File", "Last"); }, +[] { GetAllSettings(kApp, "File"); },
                      +[] { SaveSetting(kApp, "File", "Last", "Pool.vdr"); },
                      +[] { DeleteSetting(kApp, "File", "Last"); }}) {
      try {
        call();
        ADD_FAILURE() << "no error";
      } catch (const SettingsFileError& e) {
        EXPECT_EQ(e.Number, 75);
        EXPECT_EQ(e.Description, c.reason);
        EXPECT_EQ(e.Path, path);
        EXPECT_TRUE(e.Reading);
      }
    }
    EXPECT_FALSE(watchdog.Stop()) << "a call waited for the FIFO";
    // The folder or FIFO is still there, so no save replaced it.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.type);
    // Cleared so the next case starts with nothing at the path.
    std::filesystem::remove_all(path);
  }
}

TEST_F(SettingsTest, TwoProcessesWritingAtOnceLoseNothing) {
  // After fork, two processes save forty distinct keys each into the same file, and all 80 must
  // survive.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  const char* who = child == 0 ? "child" : "parent";
  for (int i = 0; i < 40; ++i) SaveSetting(kApp, "File", std::string(who) + std::to_string(i), "v");
  // _exit skips the exit handlers and static destructors of the child's copy of the test program.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(GetAllSettings(kApp, "File").size(), 80u);
}

}  // namespace
}  // namespace vb
