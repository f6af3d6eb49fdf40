#pragma once
// What a user who may not write, or may not read, meets, and a disk that cannot read, for tests that run as root too
// (root may read and write any file whatever its permissions): while one of these lives, the refusal holds for the
// whole process.

#include <string>

namespace vd::test {

// A file owned by another user: asking whether it may be written (access(2) with W_OK) fails with EACCES.
class RefusedFileWrites {
public:
  explicit RefusedFileWrites(const std::string& path);
  ~RefusedFileWrites();
  RefusedFileWrites(const RefusedFileWrites&) = delete;
  RefusedFileWrites& operator=(const RefusedFileWrites&) = delete;
};

// A read-only folder as the database engine meets it: every file its file layer would create there, such as the
// journal of its first write, is refused (EACCES); files already there open as before.
class RefusedFolderWrites {
public:
  explicit RefusedFolderWrites(const std::string& folder);
  ~RefusedFolderWrites();
  RefusedFolderWrites(const RefusedFolderWrites&) = delete;
  RefusedFolderWrites& operator=(const RefusedFolderWrites&) = delete;
};

// A file owned by another user that nobody else may read: asking whether it may be read (access(2) with R_OK) fails
// with EACCES.
class RefusedFileReads {
public:
  explicit RefusedFileReads(const std::string& path);
  ~RefusedFileReads();
  RefusedFileReads(const RefusedFileReads&) = delete;
  RefusedFileReads& operator=(const RefusedFileReads&) = delete;
};

// A disk that can no longer read a file, as the database engine meets it: every read its file layer makes of that
// file fails with EIO; opening the file, and other readers, go on as before.
class FailingDiskReads {
public:
  explicit FailingDiskReads(const std::string& path);
  ~FailingDiskReads();
  FailingDiskReads(const FailingDiskReads&) = delete;
  FailingDiskReads& operator=(const FailingDiskReads&) = delete;
};

// A disk that can no longer write, as the database engine meets it: every write its file layer makes, to any file,
// fails with `error` (EIO for a failing disk, ENOSPC for a full one); reading goes on as before.
class FailingDiskWrites {
public:
  explicit FailingDiskWrites(int error);
  ~FailingDiskWrites();
  FailingDiskWrites(const FailingDiskWrites&) = delete;
  FailingDiskWrites& operator=(const FailingDiskWrites&) = delete;
};

}  // namespace vd::test
