/*
 * Tests whether a path names a regular file, through stat calls on the cleaned path: one call
 * follows links and the other does not.
 */
#include "platform/files/plain_files.h"

#include <string>
#include <sys/stat.h>

#include "platform/files/path_parts.h"

namespace vb {

bool IsPlainFile(std::string_view path) {
  struct stat st{};
  // stat follows symbolic links, so a link to a regular file counts. Any stat failure counts as no
  // file.
  return ::stat(files::CleanPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::int64_t> PlainEntrySize(std::string_view path) {
  struct stat st{};
  // lstat looks at the entry itself, so a link gives nothing even when it points at a regular
  // file.
  if (::lstat(files::CleanPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::int64_t>(st.st_size);
}

}  // namespace vb
