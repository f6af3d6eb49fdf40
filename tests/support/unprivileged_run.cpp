#include "tests/support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vb::test {

namespace fs = std::filesystem;

namespace {

// One result of the child on its way to the parent: "<type> <line> <file length> <message length>\n", then both.
std::string Encoded(const testing::TestPartResult& result) {
  const std::string file = result.file_name() ? result.file_name() : "";
  const std::string message = result.message();
  return std::to_string(static_cast<int>(result.type())) + ' ' + std::to_string(result.line_number()) + ' ' +
         std::to_string(file.size()) + ' ' + std::to_string(message.size()) + '\n' + file + message;
}

void Report(testing::TestPartResult::Type type, const std::string& file, int line, const std::string& message) {
  switch (type) {
    case testing::TestPartResult::kSuccess: return;
    case testing::TestPartResult::kSkip: GTEST_SKIP() << message;
    case testing::TestPartResult::kNonFatalFailure:
    case testing::TestPartResult::kFatalFailure:
      if (file.empty()) ADD_FAILURE() << message;
      else ADD_FAILURE_AT(file.c_str(), line) << message;
      return;
  }
}

// Reports what the child sent; false when its case never ended.
bool ReportAll(const std::string& sent) {
  std::istringstream in(sent);
  int type = 0;
  int line = 0;
  std::size_t fileSize = 0;
  std::size_t messageSize = 0;
  bool ended = false;
  while (in >> type >> line >> fileSize >> messageSize && in.get() == '\n') {
    std::string file(fileSize, '\0');
    std::string message(messageSize, '\0');
    in.read(file.data(), static_cast<std::streamsize>(fileSize));
    in.read(message.data(), static_cast<std::streamsize>(messageSize));
    if (type < 0) ended = true;
    else Report(static_cast<testing::TestPartResult::Type>(type), file, line, message);
  }
  return ended;
}

void WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

constexpr const char* ReportVariable = "VANDRETH_UNPRIVILEGED_REPORT";
bool unprivilegedChild = false;

// The child's side: every result of its case, then the end of the case, which tells that the case ran at all.
class ParentReport : public testing::EmptyTestEventListener {
public:
  explicit ParentReport(int fd) : fd_(fd) {}
  void OnTestPartResult(const testing::TestPartResult& result) override { WriteAll(fd_, Encoded(result)); }
  void OnTestEnd(const testing::TestInfo&) override { WriteAll(fd_, CaseEnded); }

  static constexpr const char* CaseEnded = "-1 0 0 0\n";

private:
  int fd_;
};

// What the child sent until it closed its end, or nullopt when it was still running at the deadline.
std::optional<std::string> ReadUntilClosed(int in, std::chrono::steady_clock::time_point deadline) {
  std::string sent;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{in, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return std::nullopt;
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return sent;
    sent.append(buffer, static_cast<std::size_t>(n));
  }
}

int WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The child's start, prepared before the fork: the test program on this case alone, told where to report.
struct ChildStart {
  // Opened before the drop: the build may lie in a folder the user cannot reach.
  int programFd = -1;
  std::string program;
  std::vector<std::string> args;
  std::vector<std::string> environment;
};

ChildStart StartOfThisCase(int reportFd) {
  const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
  ChildStart start{::open("/proc/self/exe", O_RDONLY | O_CLOEXEC), fs::read_symlink("/proc/self/exe").string(), {}, {}};
  start.args = {start.program, std::string("--gtest_filter=") + info.test_suite_name() + "." + info.name()};
  // Root's runtime folder is no place of the user's: Qt makes one of its own.
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
    if (name != ReportVariable && name != "XDG_RUNTIME_DIR") start.environment.emplace_back(*variable);
  }
  start.environment.push_back(std::string(ReportVariable) + "=" + std::to_string(reportFd));
  return start;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

[[noreturn]] void BecomeTheChild(int reportFd, ChildStart& start) {
  std::vector<char*> args = Pointers(start.args);
  std::vector<char*> environment = Pointers(start.environment);
  const bool dropped = ::fcntl(reportFd, F_SETFD, 0) == 0 && ::setgroups(0, nullptr) == 0 &&
                       ::setgid(UnprivilegedId) == 0 && ::setuid(UnprivilegedId) == 0;
  // A working folder the user cannot reach would fail every relative path of the case.
  if (dropped && ::access(".", R_OK | X_OK) != 0 && ::chdir("/") != 0) ::_exit(125);
  if (dropped) ::fexecve(start.programFd, args.data(), environment.data());
  ::_exit(dropped ? 127 : 126);
}

}  // namespace

void ReportToParentWhenUnprivilegedChild() {
  const char* fd = std::getenv(ReportVariable);
  if (!fd) return;
  const int reportFd = std::atoi(fd);
  unprivilegedChild = true;
  ::unsetenv(ReportVariable);
  ::fcntl(reportFd, F_SETFD, FD_CLOEXEC);  // not handed on to the programs the case starts
  testing::UnitTest::GetInstance()->listeners().Append(new ParentReport(reportFd));
}

bool IsUnprivilegedChild() { return unprivilegedChild; }

void RunAsUnprivilegedUser(const std::function<void()>& step, std::chrono::seconds bound) {
  if (::geteuid() != 0) {
    step();
    return;
  }
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0) << std::strerror(errno);
  ChildStart start = StartOfThisCase(ends[1]);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) BecomeTheChild(ends[1], start);
  ::close(ends[1]);
  if (start.programFd >= 0) ::close(start.programFd);
  const std::optional<std::string> sent = ReadUntilClosed(ends[0], std::chrono::steady_clock::now() + bound);
  ::close(ends[0]);
  if (!sent) ::kill(child, SIGKILL);
  const int status = WaitFor(child);
  const std::string who = "the case as uid " + std::to_string(UnprivilegedId);
  if (!sent) {
    ADD_FAILURE() << who << " did not end within " << bound.count() << " s";
    return;
  }
  if (WIFSIGNALED(status)) ADD_FAILURE() << who << " died of signal " << WTERMSIG(status);
  if (!ReportAll(*sent)) {
    ADD_FAILURE() << who << " never ended (exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
                  << "; 125: no folder to work in, 126: the user could not be taken, 127: the test program could not be started)";
  }
}

}  // namespace vb::test
