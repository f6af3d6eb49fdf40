#include "platform/shell/single_instance.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vb {

namespace {

constexpr const char* LockFileName = ".vandreth-instance.lock";

int heldFd = -1;

// Another user may be unable to write the file that the first one made; a lock needs only a reading handle.
int OpenLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

std::string InstanceLockPath(std::string_view programFolder) {
  return std::string(programFolder) + "/" + LockFileName;
}

bool ClaimSingleInstance(std::string_view programFolder) {
  if (heldFd >= 0) return true;
  const int fd = OpenLockFile(InstanceLockPath(programFolder));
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
