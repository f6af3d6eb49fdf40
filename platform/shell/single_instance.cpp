#include "platform/shell/single_instance.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

int heldFd = -1;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v == '/' ? v : "";
}

bool IsFolder(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string LockFolder() {
  std::string runtime = Env("XDG_RUNTIME_DIR");
  if (!runtime.empty() && IsFolder(runtime)) return runtime;
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = Env("HOME").empty() ? "/tmp" : Env("HOME") + "/.config";
  ::mkdir(config.c_str(), 0700);
  std::string folder = config + "/vandreth";
  ::mkdir(folder.c_str(), 0700);
  return folder;
}

std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::string InstanceLockPath(std::string_view programFolder) {
  char name[64];
  std::snprintf(name, sizeof name, "/vandreth-instance-%016llx.lock",
                static_cast<unsigned long long>(Fnv1a(programFolder)));
  return LockFolder() + name;
}

bool ClaimSingleInstance(std::string_view programFolder) {
  if (heldFd >= 0) return true;
  std::string path = InstanceLockPath(programFolder);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: better to run than to refuse every start
  int r;
  while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
  if (r != 0) {
    ::close(fd);
    return false;
  }
  heldFd = fd;
  return true;
}

void ReleaseSingleInstance() {
  if (heldFd < 0) return;
  ::close(heldFd);
  heldFd = -1;
}

}  // namespace vb
