#include "platform/dao/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "platform/dao/dao_error.h"
#include "platform/text/file_bytes.h"

namespace vb::dao {

struct FileLock::Hold {
  int fd = -1;
  bool exclusive = false;
  ~Hold() { ::close(fd); }
};

namespace {

using FileId = std::pair<dev_t, ino_t>;

std::mutex holdsMutex;
std::map<FileId, std::weak_ptr<FileLock::Hold>>& Holds() {
  static std::map<FileId, std::weak_ptr<FileLock::Hold>> holds;
  return holds;
}

[[noreturn]] void Refuse(bool exclusive, const std::string& path) {
  Throw(exclusive ? err::FileInUse : err::OpenedExclusively, path);
}

bool Flock(int fd, bool exclusive) {
  int rc = 0;
  while ((rc = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB)) != 0 && errno == EINTR) {
  }
  return rc == 0;
}

// Opened without waiting and only when it is a plain file: a pipe would block the open for good, and a device is
// no database however long it is read. What is no plain file cannot hold a database (3049).
int OpenToHold(const std::string& path) {
  try {
    return OpenFileToRead(path);
  } catch (const NotPlainFileError& e) {
    throw DaoError(err::DamagedDatabase, e.Description, true);
  } catch (const VbError& e) {
    ThrowReading(e.Number == err::PermissionDenied ? err::PermissionDenied : err::PathFileAccess, path);
  }
}

}  // namespace

// The file is looked up by stat, not by opening it: a descriptor of this process opened and closed again on a file
// that SQLite has open would drop SQLite's locks.
FileLock::FileLock(const std::string& path, bool exclusive) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) ThrowReading(err::PathFileAccess, path);
  const FileId id{st.st_dev, st.st_ino};
  std::lock_guard lock(holdsMutex);
  if (auto held = Holds()[id].lock()) {
    if (exclusive || held->exclusive) Refuse(exclusive, path);
    hold_ = std::move(held);
    return;
  }
  const int fd = OpenToHold(path);
  if (!Flock(fd, exclusive)) {
    ::close(fd);
    Refuse(exclusive, path);
  }
  hold_ = std::make_shared<Hold>();
  hold_->fd = fd;
  hold_->exclusive = exclusive;
  Holds()[id] = hold_;
}

FileLock::~FileLock() {
  std::lock_guard lock(holdsMutex);
  hold_.reset();
  for (auto it = Holds().begin(); it != Holds().end();) it = it->second.expired() ? Holds().erase(it) : std::next(it);
}

bool AnyFileHeldHere() {
  std::lock_guard lock(holdsMutex);
  for (const auto& [id, hold] : Holds())
    if (!hold.expired()) return true;
  return false;
}

// A hold of this process is found in the table, without a descriptor that could drop SQLite's locks; any other is
// found by trying for an exclusive hold of our own and letting it go at once.
bool FileHeld(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return false;
  {
    std::lock_guard lock(holdsMutex);
    const auto found = Holds().find(FileId{st.st_dev, st.st_ino});
    if (found != Holds().end() && !found->second.expired()) return true;
  }
  int fd = -1;
  try {
    fd = OpenToHold(path);
  } catch (const DaoError& e) {
    if (e.Number == err::DamagedDatabase) throw;
    return false;
  }
  const bool free = Flock(fd, true);
  ::close(fd);
  return !free;
}

}  // namespace vb::dao
