#pragma once
// The hold a connection keeps on its file for its whole life: shared for a shared open, exclusive for an exclusive
// one. It is a flock on the file, taken once per file and process: fcntl locks are SQLite's own, and closing any
// descriptor of the file would drop them, so the descriptor here stays open until the process's last hold goes.

#include <memory>
#include <string>

namespace vb::dao {

class FileLock {
public:
  // 3045 when an exclusive hold is wanted while anyone has the file open; 3356 when the file is held exclusively;
  // 3049, read as a file that cannot be read, for a pipe, device, socket or folder, refused without waiting.
  FileLock(const std::string& path, bool exclusive);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  struct Hold;  // one per file and process, shared by the connections of the process

private:
  std::shared_ptr<Hold> hold_;
};

// True while a connection of this or another process holds the file, as Windows keeps an open file from being
// deleted or replaced; false when there is no such file. A pipe, device, socket or folder is refused as an open is
// (3049), at once.
bool FileHeld(const std::string& path);

// True while a connection of this process holds any file: a database is open, perhaps in the middle of being made.
bool AnyFileHeldHere();

}  // namespace vb::dao
