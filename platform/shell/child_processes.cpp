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
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/text/errors.h"

extern char** environ;

namespace vb {

namespace {

// Children not yet reaped. Each has a watcher thread of its own that waits for its end and reaps it then, so none is
// left a zombie however long nobody asks about it, and no other process's exit status is ever taken. Only the
// watcher reaps: until it has, the id stays the ended child's and cannot be reused for another program.
struct Children {
  std::mutex mutex;
  std::set<ProcessId> running;
  // Those whose watcher could not start: reaped whenever a child starts or is asked about.
  std::set<ProcessId> unwatched;

  void ReapUnwatched() {
    for (auto it = unwatched.begin(); it != unwatched.end();) {
      int status = 0;
      const ProcessId r = ::waitpid(*it, &status, WNOHANG);
      if (r == *it || (r < 0 && errno == ECHILD)) {
        running.erase(*it);
        it = unwatched.erase(it);
      } else {
        it = std::next(it);
      }
    }
  }
};

// Never destroyed: a watcher may still wait while the program ends.
Children& TheChildren() {
  static Children* const children = new Children;
  return *children;
}

// Waits without reaping, drops the child from the running ones, then reaps it.
void WatchUntilEnded(ProcessId id) {
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {}
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  children.running.erase(id);
  int status = 0;
  while (::waitpid(id, &status, 0) < 0 && errno == EINTR) {}
}

// The caller holds the lock.
void Watch(Children& children, ProcessId id) {
  children.running.insert(id);
  try {
    std::thread(WatchUntilEnded, id).detach();
  } catch (const std::system_error&) {
    children.unwatched.insert(id);
  }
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
  children.ReapUnwatched();
  ProcessId pid = 0;
  int err = ::posix_spawn(&pid, program.c_str(), setup.actions(), setup.attr(), args.data(), environ);
  if (err == ENOENT) Raise(ErrFileNotFound);
  if (err == EACCES || err == EPERM) Raise(ErrPermissionDenied);
  if (err != 0) Raise(ErrPathFileAccess);
  Watch(children, pid);
  return pid;
}

void AdoptChild(ProcessId id) {
  if (id <= 0) return;
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  Watch(children, id);
}

bool StillRuns(ProcessId id) {
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  children.ReapUnwatched();
  return children.running.count(id) > 0;
}

// Only an id still among our children is signalled: not yet reaped, it is never another program's.
void EndChild(ProcessId id) {
  auto& children = TheChildren();
  std::lock_guard lock(children.mutex);
  children.ReapUnwatched();
  if (children.running.count(id) > 0) ::kill(id, SIGTERM);
}

}  // namespace vb
