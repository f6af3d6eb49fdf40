#include "tests/app/refused_writes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using OpenCall = int (*)(const char*, int, int);

std::string Canonical(const char* path) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? std::string(path) : canonical.string();
}

using ReadCall = ssize_t (*)(int, void*, std::size_t);
using PreadCall = ssize_t (*)(int, void*, std::size_t, off_t);
using WriteCall = ssize_t (*)(int, const void*, std::size_t);
using PwriteCall = ssize_t (*)(int, const void*, std::size_t, off_t);

// Made on first use: the libraries may ask access(2) before this file's globals are made.
std::string& RefusedFile() {
  static std::string path;
  return path;
}
std::string& UnreadableFile() {
  static std::string path;
  return path;
}

std::string refusedFolder;
OpenCall systemOpen = nullptr;

// The file whose reads fail, by identity: the file layer reads it through its own descriptors.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
};
FileId failingFile;
ReadCall systemRead = nullptr;
PreadCall systemPread = nullptr;

sqlite3_vfs& FileLayer() { return *sqlite3_vfs_find(nullptr); }

// The open(2) that the database engine's file layer calls: a file to be created in the folder is refused, as the
// system refuses it there.
int OpenInFolder(const char* path, int flags, int mode) {
  if ((flags & O_CREAT) && !fs::exists(path) && Canonical(path).starts_with(refusedFolder + "/")) {
    errno = EACCES;
    return -1;
  }
  return systemOpen(path, flags, mode);
}

bool OnFailingFile(int fd) {
  struct stat st{};
  return ::fstat(fd, &st) == 0 && st.st_dev == failingFile.dev && st.st_ino == failingFile.ino;
}

ssize_t ReadFailing(int fd, void* buffer, std::size_t count) {
  if (!OnFailingFile(fd)) return systemRead(fd, buffer, count);
  errno = EIO;
  return -1;
}

ssize_t PreadFailing(int fd, void* buffer, std::size_t count, off_t offset) {
  if (!OnFailingFile(fd)) return systemPread(fd, buffer, count, offset);
  errno = EIO;
  return -1;
}

int writeError = 0;
WriteCall systemWrite = nullptr;
PwriteCall systemPwrite = nullptr;

ssize_t WriteFailing(int, const void*, std::size_t) {
  errno = writeError;
  return -1;
}

ssize_t PwriteFailing(int, const void*, std::size_t, off_t) {
  errno = writeError;
  return -1;
}

template <class Call>
Call Swap(const char* name, Call replacement) {
  sqlite3_vfs& layer = FileLayer();
  const auto old = reinterpret_cast<Call>(layer.xGetSystemCall(&layer, name));
  layer.xSetSystemCall(&layer, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
  return old;
}

}  // namespace

// The process's own access(2): every caller in the program asks it, as it asks the system's.
extern "C" int access(const char* path, int mode) noexcept {
  if ((mode & W_OK) && !RefusedFile().empty() && Canonical(path) == RefusedFile()) {
    errno = EACCES;
    return -1;
  }
  if ((mode & R_OK) && !UnreadableFile().empty() && Canonical(path) == UnreadableFile()) {
    errno = EACCES;
    return -1;
  }
  return ::faccessat(AT_FDCWD, path, mode, 0);
}

namespace vd::test {

RefusedFileWrites::RefusedFileWrites(const std::string& path) { RefusedFile() = Canonical(path.c_str()); }
RefusedFileWrites::~RefusedFileWrites() { RefusedFile().clear(); }

RefusedFolderWrites::RefusedFolderWrites(const std::string& folder) {
  refusedFolder = Canonical(folder.c_str());
  systemOpen = Swap("open", OpenInFolder);
}

RefusedFolderWrites::~RefusedFolderWrites() {
  Swap("open", systemOpen);
  refusedFolder.clear();
}

RefusedFileReads::RefusedFileReads(const std::string& path) { UnreadableFile() = Canonical(path.c_str()); }
RefusedFileReads::~RefusedFileReads() { UnreadableFile().clear(); }

// The file layer reads with read(2) or pread64(2), whichever it was built with: both fail.
FailingDiskReads::FailingDiskReads(const std::string& path) {
  struct stat st{};
  ::stat(path.c_str(), &st);
  failingFile = {st.st_dev, st.st_ino};
  systemRead = Swap("read", ReadFailing);
  systemPread = Swap("pread64", PreadFailing);
}

FailingDiskReads::~FailingDiskReads() {
  Swap("read", systemRead);
  Swap("pread64", systemPread);
  failingFile = {};
}

// As for the reads: the file layer writes with write(2) or pwrite64(2).
FailingDiskWrites::FailingDiskWrites(int error) {
  writeError = error;
  systemWrite = Swap("write", WriteFailing);
  systemPwrite = Swap("pwrite64", PwriteFailing);
}

FailingDiskWrites::~FailingDiskWrites() {
  Swap("write", systemWrite);
  Swap("pwrite64", systemPwrite);
  writeError = 0;
}

}  // namespace vd::test
