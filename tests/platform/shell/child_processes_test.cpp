// Started programs: argv without a shell, and whether they still run.
#include <unistd.h>

#include "platform/shell/child_processes.h"
#include "tests/platform/shell/shell_fixture.h"

namespace vb {
namespace {

using ChildProcessesTest = test::ShellTest;

TEST_F(ChildProcessesTest, ASleepingProgramRunsUntilItEnds) {
  ProcessId id = StartProgram({"sleep", "1"});
  EXPECT_TRUE(StillRuns(id));
  EXPECT_TRUE(Eventually([&] { return !StillRuns(id); }));
}

TEST_F(ChildProcessesTest, AProgramThatEndsAtOnceIsSeenToEnd) {
  ProcessId id = StartProgram({"true"});
  EXPECT_TRUE(Eventually([&] { return !StillRuns(id); }));
  EXPECT_FALSE(StillRuns(id));
}

TEST_F(ChildProcessesTest, ArgumentsReachTheProgramUntouched) {
  std::string name = dir / "a; touch injected $(touch injected2) `touch injected3`";
  ProcessId id = StartProgram({"touch", name});
  ASSERT_TRUE(Eventually([&] { return !StillRuns(id); }));
  EXPECT_TRUE(std::filesystem::exists(name));
  for (const char* n : {"injected", "injected2", "injected3"}) {
    EXPECT_FALSE(Exists(n)) << n;
    EXPECT_FALSE(std::filesystem::exists(n)) << n;
  }
}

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
  EndChild(id);  // ended already: nothing is signalled
  EndChild(::getpid());
  SUCCEED() << "this process was not asked to end";
}

TEST_F(ChildProcessesTest, OnlyOurOwnChildrenCountAsRunning) {
  EXPECT_FALSE(StillRuns(::getpid()));
  EXPECT_FALSE(StillRuns(1));
  EXPECT_FALSE(StillRuns(0));
}

TEST_F(ChildProcessesTest, FindOnPathFindsExecutablesOnly) {
  EXPECT_FALSE(FindOnPath("sh").empty());
  EXPECT_EQ(FindOnPath("vandreth-no-such-program"), "");
  std::string script = Script("tool.sh", "exit 0");
  EXPECT_EQ(FindOnPath(script), script);
  EXPECT_EQ(FindOnPath(dir / "missing.sh"), "");
}

}  // namespace
}  // namespace vb
