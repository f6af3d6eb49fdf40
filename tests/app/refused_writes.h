#pragma once
// What a user who may not write meets, for tests that run as root too (root may write any file whatever its
// permissions): while one of these lives, the refusal holds for the whole process.

#include <string>

namespace vd::testing {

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

}  // namespace vd::testing
