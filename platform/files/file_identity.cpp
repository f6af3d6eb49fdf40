#include "platform/files/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/path_parts.h"

namespace vb::files {

// The birth time tells a file from a later one that was given a freed inode number; 0 where it is not kept.
std::string FileIdentity(std::string_view path) {
  const std::string p = CleanPath(path);
  struct statx sx{};
  if (::statx(AT_FDCWD, p.c_str(), 0, STATX_INO | STATX_BTIME, &sx) != 0) return "";
  const bool born = (sx.stx_mask & STATX_BTIME) != 0;
  return std::to_string(sx.stx_dev_major) + ":" + std::to_string(sx.stx_dev_minor) + ":" + std::to_string(sx.stx_ino) +
         ":" + std::to_string(born ? sx.stx_btime.tv_sec : 0) + "." + std::to_string(born ? sx.stx_btime.tv_nsec : 0);
}

}  // namespace vb::files
