#include "platform/shell/child_processes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/text/errors.h"

extern char** environ;

namespace vb {

namespace {

// Children not yet seen to end. Finished ones are reaped whenever a child starts or is asked about,
// so none is left a zombie for long and a reused id is never taken for ours.
struct Children {
  std::mutex mutex;
  std::set<ProcessId> running;

  void ReapFinished() {
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      ProcessId r = ::waitpid(*it, &status, WNOHANG);
      it = (r == *it || (r < 0 && errno == ECHILD)) ? running.erase(it) : std::next(it);
    }
  }
};

Children& TheChildren() {
  static Children children;
  return children;
}

class SpawnSetup {
public:
  SpawnSetup() {
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0);
    ::posix_spawnattr_init(&attr_);
    // Its own process group, so the terminal's Ctrl+C for us does not reach a viewer the user opened.
    ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attr_, 0);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attr_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attr() const { return &attr_; }

private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

}  // namespace

std::string FindOnPath(std::string_view program) {
  if (program.empty()) return "";
  auto executable = [](const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
  };
  if (program.find('/') != std::string_view::npos) return executable(std::string(program)) ? std::string(program) : "";
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    auto colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    std::string candidate = (dir.empty() ? "." : dir) + "/" + std::string(program);
    if (executable(candidate)) return candidate;
    if (colon == std::string_view::npos) return "";
    dirs.remove_prefix(colon + 1);
  }
}

ProcessId StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) Raise(ErrInvalidCall);
  std::string program = FindOnPath(argv[0]);
  if (program.empty()) Raise(ErrFileNotFound);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  SpawnSetup setup;
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  children.ReapFinished();
  ProcessId pid = 0;
  int err = ::posix_spawn(&pid, program.c_str(), setup.actions(), setup.attr(), args.data(), environ);
  if (err == ENOENT) Raise(ErrFileNotFound);
  if (err == EACCES || err == EPERM) Raise(ErrPermissionDenied);
  if (err != 0) Raise(ErrPathFileAccess);
  children.running.insert(pid);
  return pid;
}

bool StillRuns(ProcessId id) {
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  children.ReapFinished();
  return children.running.count(id) > 0;
}

// Only an id still among our running children is signalled, so a reused id never reaches another program.
void EndChild(ProcessId id) {
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  children.ReapFinished();
  if (children.running.count(id) > 0) ::kill(id, SIGTERM);
}

}  // namespace vb
