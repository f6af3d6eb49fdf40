#include "tests/app/refused_writes.h"

#include <fcntl.h>
#include <sqlite3.h>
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

// Made on first use: the libraries may ask access(2) before this file's globals are made.
std::string& RefusedFile() {
  static std::string path;
  return path;
}

std::string refusedFolder;
OpenCall systemOpen = nullptr;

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

}  // namespace

// The process's own access(2): every caller in the program asks it, as it asks the system's.
extern "C" int access(const char* path, int mode) noexcept {
  if ((mode & W_OK) && !RefusedFile().empty() && Canonical(path) == RefusedFile()) {
    errno = EACCES;
    return -1;
  }
  return ::faccessat(AT_FDCWD, path, mode, 0);
}

namespace vd::testing {

RefusedFileWrites::RefusedFileWrites(const std::string& path) { RefusedFile() = Canonical(path.c_str()); }
RefusedFileWrites::~RefusedFileWrites() { RefusedFile().clear(); }

RefusedFolderWrites::RefusedFolderWrites(const std::string& folder) {
  refusedFolder = Canonical(folder.c_str());
  sqlite3_vfs& layer = FileLayer();
  systemOpen = reinterpret_cast<OpenCall>(layer.xGetSystemCall(&layer, "open"));
  layer.xSetSystemCall(&layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenInFolder));
}

RefusedFolderWrites::~RefusedFolderWrites() {
  sqlite3_vfs& layer = FileLayer();
  layer.xSetSystemCall(&layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(systemOpen));
  refusedFolder.clear();
}

}  // namespace vd::testing
