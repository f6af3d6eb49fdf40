// The program as `make run` leaves it: installed into a folder of its own with its resources, started on a real
// (virtual) display, its main window pictured, and closed, which leaves the season compacted with its backup; closed
// the same way by the SIGTERM of a shut-down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/settings/file_passwords.h"
#include "platform/dao/dao.h"
#include "platform/text/file_bytes.h"
#include "platform/shell/child_processes.h"
#include "store/season_layout.h"
#include "store/season_tables.h"
#include "tests/app/support/saved_week_fixture.h"
#include "tests/support/temp_folders.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;

// Runs a command line whose words are plain paths and options; true when it exits with 0.
bool Succeeds(const std::string& commandLine) { return std::system(commandLine.c_str()) == 0; }

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A season file made beforehand, so the start opens it without the first start's disclaimer waiting for a click.
void MakeSeason(const fs::path& file) {
  vb::dao::Database db = vb::dao::DBEngine::CreateDatabase(file.string(), vb::dao::dbLangGeneral, vb::dao::dbEncrypt);
  db.NewPassword("", SeasonPassword());
  CreateWeekTable(db, 1);
  CreateWeekTotals(db);
  CreateRegistration(db);
  db.Close();
}

// Installs the program as `make run` does into the folder; true when it went.
bool InstallInto(const fs::path& program) {
  return Succeeds("cmake --install " + Quoted(VANDRETH_BUILD_DIR) + " --prefix " + Quoted(program) + " >/dev/null");
}

// Runs the shell script in the program folder on a virtual display, the program finding its folder and resources
// from its own path as when started from its folder; true when the script exits with 0.
bool RunOnDisplay(const fs::path& program, const std::string& script) {
  const fs::path file = program / "run-on-display.sh";
  vb::WriteBinaryFile(file.string(), script);
  unsetenv("VANDRETH_PROGRAM_DIR");
  unsetenv("VANDRETH_RESOURCE_DIR");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // As on a machine without a desktop session, where Qt would complain of the missing runtime folder.
  const char* runtimeSet = std::getenv("XDG_RUNTIME_DIR");
  const std::string runtime = runtimeSet ? runtimeSet : "";
  unsetenv("XDG_RUNTIME_DIR");
  const bool ended = Succeeds("cd " + Quoted(program) + " && timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' bash " +
                              Quoted(file));
  if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return ended;
}

TEST(InstalledProgram, StartsOnADisplayShowsItsMainWindowAndClosesTheSeason) {
  if (vb::FindOnPath("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
  vb::test::TempFolders folders;
  const fs::path program = folders.Program();
  ASSERT_TRUE(InstallInto(program));
  for (const char* file : {"vandreth", "VD.wav", "VD1.wav", "VD2.wav", "VD3.wav", "varsity_1.ttf", "Vandreth.html",
                           "resources/splash.png", "resources/ok.png"})
    EXPECT_TRUE(fs::exists(program / file)) << file << " is installed beside the program";

  MakeSeason(program / "Office Pool.vdr");
  const fs::path shot = fs::path(VANDRETH_SCREENSHOT_DIR) / "installed_program.png";
  fs::create_directories(shot.parent_path());
  fs::remove(shot);
  setenv("VANDRETH_SCREENSHOT", shot.c_str(), 1);
  const bool ended = RunOnDisplay(program, "./vandreth > program-output.txt 2>&1\n");
  unsetenv("VANDRETH_SCREENSHOT");

  EXPECT_TRUE(ended) << "the program closed itself after its picture";
  EXPECT_EQ(vb::ReadBinaryFile((program / "program-output.txt").string()), "") << "a normal start prints nothing";
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 10000u) << "a picture of a window, not an empty one";
  EXPECT_TRUE(fs::exists(program / "Office Pool" / "Reports")) << "the season folders";
  EXPECT_TRUE(fs::is_empty(folders.Fonts())) << "the display font stays the program's own";
  EXPECT_TRUE(fs::exists(folders.Drive() / "Vdrkeep.bck")) << "closing left the backup";
}

// The windows' icon is found among the resources beside the program, as the pictures are.
TEST(InstalledProgram, CarriesItsIconAtTheSizesDesktopsAskFor) {
  vb::test::TempFolders folders;
  const fs::path program = folders.Program();
  ASSERT_TRUE(InstallInto(program));
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(fs::exists(program / "resources" / ("program_icon_" + std::to_string(size) + ".png"))) << size;
}

// The script starts the program, waits until it takes SIGTERM itself (bit 15 of the signals it catches), sends it
// one as a shut-down does, and exits as the program did.
constexpr const char* SigtermOnceCaught = R"(./vandreth > program-output.txt 2>&1 &
program=$!
for i in $(seq 300); do
  caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$program/status)
  (( 0x${caught:-0} & 0x4000 )) && break
  sleep 0.1
done
kill -TERM $program
wait $program
)";

class InstalledProgramOnSavedWeek : public SavedWeekTest {};

// The players of the shown week are current while it runs; the shut-down's SIGTERM runs the whole closing.
TEST_F(InstalledProgramOnSavedWeek, SigtermClosesItAsItsCloseBoxDoes) {
  if (vb::FindOnPath("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path program = folders.Program();
  ASSERT_TRUE(InstallInto(program));
  MakeSavedSeason();

  EXPECT_TRUE(RunOnDisplay(program, SigtermOnceCaught)) << "the program ended by its own closing";
  EXPECT_EQ(vb::ReadBinaryFile((program / "program-output.txt").string()), "");
  EXPECT_TRUE(fs::exists(folders.Drive() / "Vdrkeep.bck")) << "closing left the backup";
  vb::dao::Database season = vb::dao::DBEngine::OpenDatabase((program / "Pool.vdr").string(), true, false,
                                                             ";pwd=" + SeasonPassword());
  vb::dao::Recordset current = season.OpenRecordset("SELECT COUNT(*) FROM WeekTotals WHERE Current <> 'Off';");
  EXPECT_EQ(current.Fields(0).Value().ToText(), "0") << "no player is left current";
  current.Close();
  season.Close();
}

}  // namespace
}  // namespace vd::test
