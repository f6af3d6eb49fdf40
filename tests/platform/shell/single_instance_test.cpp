// The single-instance lock: a second process of the same program folder is refused, another folder is not.
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/shell/child_processes.h"
#include "platform/shell/single_instance.h"
#include "tests/platform/shell/shell_fixture.h"

extern char** environ;

namespace vb {
namespace {

class SingleInstanceTest : public test::ShellTest {
protected:
  void SetUp() override { ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1); }
  void TearDown() override {
    ReleaseSingleInstance();
    ::unsetenv("XDG_RUNTIME_DIR");
  }

  // A forked process that claims `folder`, reports the answer, and holds the lock until told to end.
  struct Holder {
    pid_t pid;
    int report, release;
  };
  static Holder StartHolder(const std::string& folder) {
    int up[2], down[2];
    EXPECT_EQ(::pipe(up), 0);
    EXPECT_EQ(::pipe(down), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ReleaseSingleInstance();  // a fresh process holds nothing of its parent's
      char answer = ClaimSingleInstance(folder) ? 'y' : 'n';
      (void)!::write(up[1], &answer, 1);
      char go;
      (void)!::read(down[0], &go, 1);
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    return {pid, up[0], down[1]};
  }
  static char AnswerOf(const Holder& h) {
    char answer = '?';
    EXPECT_EQ(::read(h.report, &answer, 1), 1);
    return answer;
  }
  static void End(const Holder& h) {
    (void)!::write(h.release, "x", 1);
    ::waitpid(h.pid, nullptr, 0);
    ::close(h.report);
    ::close(h.release);
  }
};

TEST_F(SingleInstanceTest, ASecondProcessOfTheSameFolderIsRefused) {
  Holder first = StartHolder("/home/me/Vandreth");
  ASSERT_EQ(AnswerOf(first), 'y');
  EXPECT_FALSE(ClaimSingleInstance("/home/me/Vandreth"));
  End(first);
  EXPECT_TRUE(ClaimSingleInstance("/home/me/Vandreth"));
  Holder second = StartHolder("/home/me/Vandreth");
  EXPECT_EQ(AnswerOf(second), 'n');
  End(second);
}

TEST_F(SingleInstanceTest, AnotherInstallationFolderMayRunAtTheSameTime) {
  Holder other = StartHolder("/home/me/Other");
  ASSERT_EQ(AnswerOf(other), 'y');
  EXPECT_TRUE(ClaimSingleInstance("/home/me/Vandreth"));
  EXPECT_TRUE(ClaimSingleInstance("/home/me/Vandreth"));  // asking again while holding it
  End(other);
}

TEST_F(SingleInstanceTest, AnUnrelatedProgramSeesTheLockHeld) {
  ASSERT_TRUE(ClaimSingleInstance("/home/me/Vandreth"));
  std::string lock = InstanceLockPath("/home/me/Vandreth");
  auto exitCodeOfTryLock = [&] {
    pid_t pid = 0;
    const char* argv[] = {"flock", "-n", lock.c_str(), "true", nullptr};
    if (::posix_spawnp(&pid, "flock", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  if (!FindOnPath("flock").empty()) {
    EXPECT_EQ(exitCodeOfTryLock(), 1);
    ReleaseSingleInstance();
    EXPECT_EQ(exitCodeOfTryLock(), 0);
  } else {
    GTEST_SKIP() << "flock(1) is not installed";
  }
}

TEST_F(SingleInstanceTest, TheLockLivesInTheRuntimeOrElseTheConfigFolder) {
  EXPECT_EQ(InstanceLockPath("/a").rfind(dir.path().string() + "/vandreth-instance-", 0), 0u);
  EXPECT_NE(InstanceLockPath("/a"), InstanceLockPath("/b"));
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  EXPECT_EQ(InstanceLockPath("/a").rfind(dir / "config/vandreth/vandreth-instance-", 0), 0u);
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vb
