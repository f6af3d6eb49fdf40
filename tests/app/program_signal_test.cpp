// The built program as a process of its own, sent a shut-down's signal while a message box of its start-up waits for
// an answer: with nothing open it ends at once rather than waiting for the box; with a season file half made it
// waits, as it waits for any box once the main window is shown.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/shell/single_instance.h"
#include "tests/app/support/startup_fixture.h"
#include "tests/support/eventually.h"
#include "tests/support/stored_settings.h"
#include "tests/support/unprivileged_run.h"

namespace vd::test {
namespace {

namespace fs = std::filesystem;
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

// The started program, as the owner of the test's folders: as root, whom no folder's mode stops, the user nobody.
// It is killed outright if the test leaves it running.
class StartedProgram {
public:
  explicit StartedProgram(const std::string& path) {
    // Opened before the drop: the build may lie in a folder the user cannot reach.
    const int program = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool drop = ::geteuid() == 0;
    // Root's runtime folder is no place of the user's: Qt makes one of its own.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
      if (!drop || !std::string_view(*variable).starts_with("XDG_RUNTIME_DIR=")) environment.emplace_back(*variable);
    std::vector<char*> args{const_cast<char*>(path.c_str()), nullptr}, env;
    for (std::string& variable : environment) env.push_back(variable.data());
    env.push_back(nullptr);
    id_ = ::fork();
    if (id_ == 0) {
      if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(vb::test::UnprivilegedId) != 0 ||
                   ::setuid(vb::test::UnprivilegedId) != 0))
        ::_exit(126);
      ::fexecve(program, args.data(), env.data());
      ::_exit(127);
    }
    ::close(program);
  }
  ~StartedProgram() {
    if (!Runs()) return;
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  pid_t Id() const { return id_; }
  bool Runs() {
    if (id_ <= 0 || ended_) return false;
    int status = 0;
    ended_ = ::waitpid(id_, &status, WNOHANG) == id_;
    return !ended_;
  }
  // Whether it has taken SIGTERM over, as the program does before its start-up shows anything.
  bool CatchesSigterm() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))) != 0;
    return false;
  }

private:
  pid_t id_ = -1;
  bool ended_ = false;
};

struct SignalCase {
  const char* name;
  // Readies the folders for the box the start-up ends on; what it returns lives while the program runs.
  std::function<std::shared_ptr<void>(const vb::test::TempFolders& folders)> ready;
  int signal;
  bool endsAtOnce;
  friend void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramSignalTest : public StartUpTest, public ::testing::WithParamInterface<SignalCase> {
public:
  static std::shared_ptr<void> AnotherInstance(const vb::test::TempFolders& folders) {
    auto lock = std::make_shared<HeldInstanceLock>(folders.Program().string());
    EXPECT_TRUE(lock->Held());
    return lock;
  }
  static std::shared_ptr<void> FirstStart(const vb::test::TempFolders&) { return {}; }
  // A whole season in a program folder that takes no new file: its first write, making its players not current,
  // cannot make its journal there.
  static std::shared_ptr<void> ReadOnlyProgramFolder(const vb::test::TempFolders& folders) {
    MakeSeasonFile("Pool.vdr", 2, 3);
    WriteSetting("Last", "Pool.vdr");
    fs::permissions(folders.Program(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path program = folders.Program();
    return std::shared_ptr<void>(nullptr, [program](void*) { fs::permissions(program, fs::perms::owner_all); });
  }
  static std::shared_ptr<void> FifoSeason(const vb::test::TempFolders& folders) {
    EXPECT_EQ(::mkfifo((folders.Program() / "Pool.vdr").c_str(), 0600), 0);
    WriteSetting("Last", "Pool.vdr");
    return {};
  }
};

// As root, the folders become the user's whom the program runs as.
void HandOver(const fs::path& root) {
  if (::geteuid() != 0) return;
  const auto own = [](const fs::path& path) {
    EXPECT_EQ(::lchown(path.c_str(), vb::test::UnprivilegedId, vb::test::UnprivilegedId), 0) << path;
  };
  own(root);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) own(e.path());
}

// Started, it runs until it waits on its start-up's message box; then the signal comes.
TEST_P(ProgramSignalTest, EndsAtOnceOnlyWhileNothingIsHeldOpen) {
  const SignalCase& c = GetParam();
  const std::shared_ptr<void> readied = c.ready(folders);
  HandOver(folders.Root());
  StartedProgram program(VANDRETH_PROGRAM);
  ASSERT_TRUE(vb::test::Eventually([&] { return program.CatchesSigterm(); }));
  std::this_thread::sleep_for(1s);  // time to reach its message box
  ASSERT_TRUE(program.Runs()) << "the box waits for its answer";
  ASSERT_EQ(::kill(program.Id(), c.signal), 0);
  if (c.endsAtOnce) {
    EXPECT_TRUE(vb::test::Eventually([&] { return !program.Runs(); }, 2s)) << "it ended within 2 s";
  } else {
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(program.Runs()) << "the request waits for the answer";
  }
}

INSTANTIATE_TEST_SUITE_P(
    StartUpBoxes, ProgramSignalTest,
    ::testing::Values(
        SignalCase{"RefusedSecondInstance", &ProgramSignalTest::AnotherInstance, SIGTERM, true},
        SignalCase{"ReadOnlyProgramFolder", &ProgramSignalTest::ReadOnlyProgramFolder, SIGTERM, true},
        SignalCase{"ReadOnlyProgramFolderHangUp", &ProgramSignalTest::ReadOnlyProgramFolder, SIGHUP, true},
        SignalCase{"ReadOnlyProgramFolderInterrupt", &ProgramSignalTest::ReadOnlyProgramFolder, SIGINT, true},
        SignalCase{"FifoSeason", &ProgramSignalTest::FifoSeason, SIGTERM, true},
        // The first start shows its disclaimer while the new season file is open and still empty: ending there
        // would leave a season the next start takes for a damaged one.
        SignalCase{"FirstStartsDisclaimer", &ProgramSignalTest::FirstStart, SIGTERM, false}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vd::test
