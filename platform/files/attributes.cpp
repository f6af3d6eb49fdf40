/*
 * Maps VB attributes onto a file: read-only is the owner's write bit, a folder is reported from
 * the mode, and hidden, system and archive go through the attribute store.
 */
#include "platform/files/attributes.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/files/attribute_store.h"
#include "platform/text/errors.h"
#include "platform/files/path_parts.h"

namespace vb {

namespace {

// Only these three are recorded; read-only, directory and volume are never stored.
constexpr int kStoredBits = vbHidden | vbSystem | vbArchive;

struct stat StatOrRaise(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) RaiseFromErrno(errno, path);
  return st;
}

}  // namespace

int GetAttr(std::string_view path) {
  std::string p = files::CleanPath(path);
  struct stat st = StatOrRaise(p);
  int attributes = files::BitsOf(p, st);
  if ((st.st_mode & S_IWUSR) == 0) attributes |= vbReadOnly;
  if (S_ISDIR(st.st_mode)) attributes |= vbDirectory;
  return attributes;
}

void SetAttr(std::string_view path, int attributes) {
  std::string p = files::CleanPath(path);
  struct stat st = StatOrRaise(p);
  mode_t mode = st.st_mode & 07777;
  // Setting read-only clears every write bit; clearing it adds only the owner's, so 0444 becomes
  // 0644.
  mode_t wanted = (attributes & vbReadOnly) ? (mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
  if (wanted != mode && ::chmod(p.c_str(), wanted) != 0) RaiseFromErrno(errno, p);
  files::SetBits(p, st, attributes & kStoredBits);
}

}  // namespace vb
