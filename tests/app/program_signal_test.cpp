// The built program as a process of its own, sent the SIGTERM of a shut-down while a message box of its start-up
// waits for an answer: with nothing open yet it ends at once rather than waiting for the box; with a season file
// half made it waits, as it waits for any box once the main window is shown.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/shell/child_processes.h"
#include "platform/shell/single_instance.h"
#include "tests/support/eventually.h"
#include "tests/support/temp_folders.h"

namespace vd::test {
namespace {

using namespace std::chrono_literals;

// The instance lock of the program folder, held by this process as a running program holds it.
class HeldInstanceLock {
public:
  explicit HeldInstanceLock(const std::string& programFolder)
      : fd_(::open(vb::InstanceLockPath(programFolder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
  ~HeldInstanceLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldInstanceLock(const HeldInstanceLock&) = delete;
  HeldInstanceLock& operator=(const HeldInstanceLock&) = delete;
  bool Held() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

private:
  int fd_;
};

// A started program that is killed outright if the test leaves it running.
class StartedProgram {
public:
  explicit StartedProgram(const std::string& path) : id_(vb::StartProgram({path})) {}
  ~StartedProgram() {
    if (vb::StillRuns(id_)) ::kill(id_, SIGKILL);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  vb::ProcessId Id() const { return id_; }
  // Whether it has taken SIGTERM over, as the program does before its start-up shows anything.
  bool CatchesSigterm() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))) != 0;
    return false;
  }

private:
  vb::ProcessId id_;
};

// Started, it runs until it waits on its start-up's message box.
void StartAndWaitForTheBox(const StartedProgram& program) {
  ASSERT_TRUE(vb::test::Eventually([&] { return program.CatchesSigterm(); }));
  std::this_thread::sleep_for(1s);  // time to reach its message box
  ASSERT_TRUE(vb::StillRuns(program.Id())) << "the box waits for its answer";
}

TEST(ProgramProcess, SigtermEndsItAtOnceWhileItsRefusalOfASecondInstanceWaits) {
  vb::test::TempFolders folders;
  HeldInstanceLock lock(folders.Program().string());
  ASSERT_TRUE(lock.Held());
  StartedProgram program(VANDRETH_PROGRAM);
  StartAndWaitForTheBox(program);
  ASSERT_EQ(::kill(program.Id(), SIGTERM), 0);
  EXPECT_TRUE(vb::test::Eventually([&] { return !vb::StillRuns(program.Id()); }, 2s)) << "it ended within 2 s";
}

// The first start shows its disclaimer while the new season file is open and still empty: ending there would leave
// a season the next start takes for a damaged one.
TEST(ProgramProcess, SigtermWaitsForTheFirstStartsDisclaimerWhileTheSeasonIsMade) {
  vb::test::TempFolders folders;
  StartedProgram program(VANDRETH_PROGRAM);
  StartAndWaitForTheBox(program);
  ASSERT_EQ(::kill(program.Id(), SIGTERM), 0);
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(vb::StillRuns(program.Id())) << "the request waits for the answer";
}

}  // namespace
}  // namespace vd::test
