// Started programs: argv without a shell, and whether they still run.
#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/shell/child_processes.h"
#include "tests/platform/shell/shell_fixture.h"

namespace vb {
namespace {

using ChildProcessesTest = test::ShellTest;

// Right after the start, "sleep 1" must still run; Eventually then waits for StillRuns to turn
// false once it exits.
TEST_F(ChildProcessesTest, ASleepingProgramRunsUntilItEnds) {
  ProcessId id = StartProgram({"sleep", "1"});
  EXPECT_TRUE(StillRuns(id));
  EXPECT_TRUE(Eventually([&] { return !StillRuns(id); }));
}

// Once seen ended, a program stays reported as ended on a later ask.
TEST_F(ChildProcessesTest, AProgramThatEndsAtOnceIsSeenToEnd) {
  ProcessId id = StartProgram({"true"});
  EXPECT_TRUE(Eventually([&] { return !StillRuns(id); }));
  EXPECT_FALSE(StillRuns(id));
}

// Reaped as they end, whether or not anyone asks about them; a child we did not start keeps its exit status for
// whoever waits for it.
TEST_F(ChildProcessesTest, EndedChildrenAreReapedWithoutBeingAskedAbout) {
  // Five children come from StartProgram and one from a plain fork exiting with 7. The wait passes
  // only when all five are gone and the forked one is the sole zombie, so reaping takes only the
  // programs StartProgram started.
  std::vector<ProcessId> ours;
  for (int i = 0; i < 5; ++i) ours.push_back(StartProgram({"true"}));
  const pid_t theirs = ::fork();
  if (theirs == 0) ::_exit(7);
  EXPECT_TRUE(Eventually([&] {
    return std::all_of(ours.begin(), ours.end(), test::Gone) && test::ZombieChildren() == std::vector<int>{theirs};
  }));
  int status = 0;
  ASSERT_EQ(::waitpid(theirs, &status, 0), theirs);
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST_F(ChildProcessesTest, ArgumentsReachTheProgramUntouched) {
  // The name holds ';', $(...) and backquotes; if a shell read it, those would create the injected
  // files, so their absence in dir and in the working folder shows touch got the name as one
  // argument.
  std::string name = dir / "a; touch injected $(touch injected2) `touch injected3`";
  ProcessId id = StartProgram({"touch", name});
  ASSERT_TRUE(Eventually([&] { return !StillRuns(id); }));
  EXPECT_TRUE(std::filesystem::exists(name));
  for (const char* n : {"injected", "injected2", "injected3"}) {
    EXPECT_FALSE(Exists(n)) << n;
    EXPECT_FALSE(std::filesystem::exists(n)) << n;
  }
}

// An unknown program name and a missing path both raise 53; an empty argv raises 5 instead.
TEST_F(ChildProcessesTest, AMissingProgramRaisesFileNotFound) {
  EXPECT_EQ(ErrorOf([] { StartProgram({"vandreth-no-such-program"}); }), 53);
  EXPECT_EQ(ErrorOf([&] { StartProgram({dir / "missing.sh"}); }), 53);
  EXPECT_EQ(ErrorOf([] { StartProgram({}); }), 5);
}

TEST_F(ChildProcessesTest, AChildAskedToEndEndsAndNoOtherProgramIsAsked) {
  ProcessId id = StartProgram({"sleep", "30"});
  ASSERT_TRUE(StillRuns(id));
  EndChild(id);
  EXPECT_TRUE(Eventually([&] { return !StillRuns(id); }));
  // Neither the already ended id nor this process's own id is signalled; reaching SUCCEED shows
  // the test process was not ended.
  EndChild(id);  // ended already: nothing is signalled
  EndChild(::getpid());
  SUCCEED() << "this process was not asked to end";
}

// Ids this process did not start, including its own, init's and 0, never count as running.
TEST_F(ChildProcessesTest, OnlyOurOwnChildrenCountAsRunning) {
  EXPECT_FALSE(StillRuns(::getpid()));
  EXPECT_FALSE(StillRuns(1));
  EXPECT_FALSE(StillRuns(0));
}

// A name is looked up on PATH, while a path to an executable script comes back unchanged, and a
// missing path comes back empty.
TEST_F(ChildProcessesTest, FindOnPathFindsExecutablesOnly) {
  EXPECT_FALSE(FindOnPath("sh").empty());
  EXPECT_EQ(FindOnPath("vandreth-no-such-program"), "");
  std::string script = Script("tool.sh", "exit 0");
  EXPECT_EQ(FindOnPath(script), script);
  EXPECT_EQ(FindOnPath(dir / "missing.sh"), "");
}

}  // namespace
}  // namespace vb
