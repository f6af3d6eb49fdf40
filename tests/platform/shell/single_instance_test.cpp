// The single-instance lock: a second process of the same program folder is refused, whoever runs it; another
// folder is not.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/shell/child_processes.h"
#include "platform/shell/single_instance.h"
#include "tests/platform/shell/shell_fixture.h"

extern char** environ;

namespace vb {
namespace {

// SetUp makes two program folders under the test folder; TearDown releases this process's claim so
// that the next test can claim again.
class SingleInstanceTest : public test::ShellTest {
protected:
  void SetUp() override {
    for (const char* name : {"Vandreth", "Other"}) std::filesystem::create_directory(dir / name);
  }
  void TearDown() override { ReleaseSingleInstance(); }

  std::string Folder(const char* name) const { return dir / name; }

  // A forked process that claims `folder`, reports the answer, and holds the lock until told to end.
  struct Holder {
    // pid is the forked child; report is the read end on which the child sends 'y' or 'n'; release
    // is the write end whose one byte lets the child end and give up the lock.
    pid_t pid;
    int report, release;
  };
  // `becomeOther` runs in the child first: another user's session, or another user.
  static Holder StartHolder(const std::string& folder, const std::function<void()>& becomeOther = {}) {
    // The pipe "up" carries the child's answer to the parent, and "down" carries the parent's
    // go-ahead to the child; each side closes the ends it does not use.
    int up[2], down[2];
    EXPECT_EQ(::pipe(up), 0);
    EXPECT_EQ(::pipe(down), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ReleaseSingleInstance();  // a fresh process holds nothing of its parent's
      if (becomeOther) becomeOther();
      char answer = ClaimSingleInstance(folder) ? 'y' : 'n';
      (void)!::write(up[1], &answer, 1);
      // The child blocks here and holds its claim until End writes, then leaves with _exit so that
      // none of the parent's copied cleanup runs in the child.
      char go;
      (void)!::read(down[0], &go, 1);
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    return {pid, up[0], down[1]};
  }
  static char AnswerOf(const Holder& h) {
    // '?' remains when the read gets no byte, for example when the child exited before answering,
    // so the comparison fails visibly.
    char answer = '?';
    EXPECT_EQ(::read(h.report, &answer, 1), 1);
    return answer;
  }
  // The written byte wakes the child; waitpid reaps it, so its lock is gone by the time End
  // returns and the parent can claim at once.
  static void End(const Holder& h) {
    (void)!::write(h.release, "x", 1);
    ::waitpid(h.pid, nullptr, 0);
    ::close(h.report);
    ::close(h.release);
  }
};

// Traced: the child holds the folder, so the parent is refused; once the child has ended the
// parent claims it; then a new child is refused because the parent now holds it.
TEST_F(SingleInstanceTest, ASecondProcessOfTheSameFolderIsRefused) {
  Holder first = StartHolder(Folder("Vandreth"));
  ASSERT_EQ(AnswerOf(first), 'y');
  EXPECT_FALSE(ClaimSingleInstance(Folder("Vandreth")));
  End(first);
  EXPECT_TRUE(ClaimSingleInstance(Folder("Vandreth")));
  Holder second = StartHolder(Folder("Vandreth"));
  EXPECT_EQ(AnswerOf(second), 'n');
  End(second);
}

TEST_F(SingleInstanceTest, AnotherUsersSessionOnTheSameFolderIsRefused) {
  ASSERT_TRUE(ClaimSingleInstance(Folder("Vandreth")));
  const std::string home = dir / "other-home";
  // The child points HOME and the XDG folders to another place and is still refused, so the lock
  // does not rest on per-user or per-session locations.
  Holder other = StartHolder(Folder("Vandreth"), [&] {
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  });
  EXPECT_EQ(AnswerOf(other), 'n');
  End(other);
}

TEST_F(SingleInstanceTest, AnotherUserOnTheSameFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can start a process as another user";
  // The folders are opened to others so that user 65534 can reach the lock file inside them.
  for (const std::string& folder : {dir.path().string(), Folder("Vandreth")}) ::chmod(folder.c_str(), 0755);
  ASSERT_TRUE(ClaimSingleInstance(Folder("Vandreth")));
  Holder other = StartHolder(Folder("Vandreth"), [] {
    // The group is changed before the user, because once the user is dropped the process can no
    // longer change its group; on failure the child exits without answering and AnswerOf fails.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
  });
  EXPECT_EQ(AnswerOf(other), 'n');
  End(other);
}

TEST_F(SingleInstanceTest, AnotherInstallationFolderMayRunAtTheSameTime) {
  Holder other = StartHolder(Folder("Other"));
  ASSERT_EQ(AnswerOf(other), 'y');
  EXPECT_TRUE(ClaimSingleInstance(Folder("Vandreth")));
  // A second claim by the process that already holds the folder also succeeds.
  EXPECT_TRUE(ClaimSingleInstance(Folder("Vandreth")));  // asking again while holding it
  End(other);
}

TEST_F(SingleInstanceTest, AnUnrelatedProgramSeesTheLockHeld) {
  ASSERT_TRUE(ClaimSingleInstance(Folder("Vandreth")));
  std::string lock = InstanceLockPath(Folder("Vandreth"));
  // flock -n gives up at once and exits 1 when the file is locked, and exits 0 after running
  // "true" when it gets the lock; a failed spawn or an abnormal end gives -1.
  auto exitCodeOfTryLock = [&] {
    pid_t pid = 0;
    const char* argv[] = {"flock", "-n", lock.c_str(), "true", nullptr};
    if (::posix_spawnp(&pid, "flock", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  if (!FindOnPath("flock").empty()) {
    // Exit 1 while this process holds the claim shows that the claim is a lock flock(1) can see;
    // after the release the same call gets it and exits 0.
    EXPECT_EQ(exitCodeOfTryLock(), 1);
    ReleaseSingleInstance();
    EXPECT_EQ(exitCodeOfTryLock(), 0);
  } else {
    GTEST_SKIP() << "flock(1) is not installed";
  }
}

TEST_F(SingleInstanceTest, TheLockIsAFileOfTheProgramFolder) {
  // The lock path is the program folder with "/.vandreth-instance.lock" appended, and claiming
  // creates that file.
  EXPECT_EQ(InstanceLockPath(Folder("Vandreth")), Folder("Vandreth") + "/.vandreth-instance.lock");
  ASSERT_TRUE(ClaimSingleInstance(Folder("Vandreth")));
  EXPECT_TRUE(std::filesystem::exists(InstanceLockPath(Folder("Vandreth"))));
}

}  // namespace
}  // namespace vb
