// A new season's file is made under a work name and takes its own name only once whole: New killed at any moment
// leaves no season file or a whole one, with every player it was to carry, the same New works after, and the first
// start's season is not under its name while the disclaimer waits.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "platform/files/files.h"
#include "tests/store/commands/season_command_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
using namespace vb::dao;
using namespace std::chrono;

class SeasonMakingKilled : public SeasonTest {
protected:
  void SetUp() override {
    w.Show();
    w.SeasonFileArg = "Fresh.vdr";
  }
  fs::path Fresh() const { return folders.Program() / "Fresh.vdr"; }

  // New as the season command makes its season: the file made and handed over held, put in place, then let go.
  bool NewFresh() {
    std::unique_ptr<NewSeasonFile> made;
    return store.CreateSeasonDatabase(&made) && made && made->PutInPlace()->IsOpen();
  }

  // A child process makes "Fresh" over and over, removing it before each New, until it is killed after `delay`.
  void KillNewLoopAfter(microseconds delay) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        std::error_code ec;
        fs::remove(Fresh(), ec);
        if (!NewFresh()) ::_exit(1);
      }
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's New failed before it was killed";
  }

  // Each season file there opens with the season password and holds a new season's tables.
  void ExpectEverySeasonFileWhole() {
    for (const std::string& name : vb::ListFiles(folders.Program().string(), "*.*", vb::vbHidden)) {
      SCOPED_TRACE(name);
      EXPECT_EQ(name, "Fresh.vdr") << "no other file is left in sight";
      bool tables = false;
      EXPECT_EQ(ErrorOf([&] {
                  Database db = OpenSeasonFile(name);
                  tables = db.TableDefs().Contains("Week1") && db.TableDefs().Contains("WeekTotals") &&
                           db.TableDefs().Contains("Registration");
                }),
                0);
      EXPECT_TRUE(tables);
    }
  }
};

TEST_F(SeasonMakingKilled, LeavesNoSeasonFileOrAWholeOneAndNewWorksAfter) {
  const auto start = steady_clock::now();
  ASSERT_TRUE(NewFresh());
  const auto oneNew = duration_cast<microseconds>(steady_clock::now() - start);
  std::mt19937 random(20261217);
  std::uniform_int_distribution<long> delay(0, 3 * oneNew.count());
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    KillNewLoopAfter(microseconds(delay(random)));
    ExpectEverySeasonFileWhole();
    if (!fs::exists(Fresh())) {  // else it is whole, as just seen
      EXPECT_TRUE(NewFresh()) << "New of the same name works after";
      ExpectEverySeasonFileWhole();
    }
    if (HasFailure()) break;
  }
}

// The start-up's season replaces a file of its name only once whole: while the disclaimer waits, the name is still
// the old file's, or no file's.
TEST_F(SeasonMakingKilled, TheStartUpsSeasonTakesItsNameOnlyOnceWhole) {
  w.Hide();
  const struct {
    const char* name;
    const char* before;  // nullptr: no file of that name
  } cases[] = {{"first start", nullptr}, {"over a damaged file", "damaged"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = store.StartUpSeasonFile();
    const fs::path season = folders.Program() / file;
    std::error_code ec;
    fs::remove(season, ec);
    if (c.before) folders.Write("program/" + file, c.before);
    std::string during = "(no box)";
    host.WhenMsgBoxAnswered = [&](const std::string&) {
      during = fs::exists(season) ? vb::ReadBinaryFile(season.string()) : "(no file)";
    };
    host.ExpectMsgBox("entertainment", vb::vbOK, "Vandreth Disclaimer");
    ASSERT_TRUE(store.CreateSeasonDatabase());
    host.Verify();
    EXPECT_EQ(during, c.before ? c.before : "(no file)");
    EXPECT_EQ(w.SeasonFileArg, file);
    for (const std::string& name : vb::ListFiles(folders.Program().string(), "*.vdr*", vb::vbHidden))
      EXPECT_EQ(name, file);
    Database db = OpenSeasonFile(file);
    EXPECT_TRUE(db.TableDefs().Contains("Week1"));
  }
}

// New answered Yes to the players of a season of 100, all in the week shown, killed at random moments: the next open
// finds no new season, or one that holds every player, each in week 1 in the grid's order; never some of them.
class NewCarryingPlayersKilled : public SeasonCommandTest {
protected:
  static constexpr int Players = 100;

  void SetUp() override {
    SeasonCommandTest::SetUp();
    for (int i = Players; i >= 1; --i) players_.push_back("Player " + std::to_string(i));
    GivePoolPlayers(players_, players_);
    LoadShownWeek();
    // The child opens Pool for itself: a database connection does not cross a fork.
    w.SeasonDb.reset();
  }

  // New of "Fresh" in a child, killed after `delay` unless it ended first; how long it ran.
  microseconds NewKilledAfter(std::optional<microseconds> delay) {
    const auto start = steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
      w.SeasonDb = std::make_unique<Database>(OpenSeasonFile("Pool.vdr"));
      host.ExpectMsgBox("Do you want to use the players from this season?", vb::vbYes, "Vandreth")
          .ExpectMsgBox("This season does not have a Schedule Card.", vb::vbNo, "Vandreth");
      Run(NewSeasonCommand, "Fresh");
      host.Verify();
      ::_exit(HasFailure() || w.ShownSeason() != "Fresh" ? 1 : 0);
    }
    if (delay) {
      std::this_thread::sleep_for(*delay);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child's New failed before it was killed";
    return duration_cast<microseconds>(steady_clock::now() - start);
  }

  // No Fresh, or a Fresh with every player; Last names a season that is there; Pool as it was.
  void ExpectNoHalfSeason() {
    const std::string last = ReadSetting("Last");
    EXPECT_TRUE(last == "Pool.vdr" || last == "Fresh.vdr") << last;
    EXPECT_TRUE(fs::exists(ProgramPath(last))) << "the next start opens " << last;
    EXPECT_EQ(ValueOf("Pool.vdr", "SELECT COUNT(*) FROM WeekTotals"), vb::Variant(Players));
    if (!fs::exists(ProgramPath("Fresh.vdr"))) return;
    w.SeasonDb = std::make_unique<Database>(OpenSeasonFile("Fresh.vdr"));
    const std::vector<std::string> fields = FieldNames("Week1");
    ASSERT_GE(fields.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 4, fields.end()), players_);
    EXPECT_EQ(RecordCount("WeekTotals"), Players);
    EXPECT_EQ(Value("WeekTotals", "Player", "Current <> 'On'").ToText(), "") << "every one plays week 1";
    w.SeasonDb.reset();
  }

  void RemoveFresh() {
    fs::remove(ProgramPath("Fresh.vdr"));
    fs::remove_all(ProgramPath("Fresh"));
    WriteSetting("Last", "Pool.vdr");
  }

  std::vector<std::string> players_;
};

TEST_F(NewCarryingPlayersKilled, LeavesNoNewSeasonOrOneWithEveryPlayer) {
  const microseconds oneNew = NewKilledAfter(std::nullopt);
  ExpectNoHalfSeason();
  ASSERT_TRUE(fs::exists(ProgramPath("Fresh.vdr"))) << "a New left to its end makes the season";
  std::mt19937 random(20261218);
  std::uniform_int_distribution<long> delay(0, oneNew.count());
  for (int trial = 0; trial < 15; ++trial) {
    SCOPED_TRACE(trial);
    RemoveFresh();
    NewKilledAfter(microseconds(delay(random)));
    ExpectNoHalfSeason();
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace vd::test
