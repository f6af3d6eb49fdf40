/*
 * Makes paths native with NativePath and trims trailing slashes, then splits a cleaned path at its
 * last slash into folder and name.
 */
#include "platform/files/path_parts.h"

#include "platform/text/path_text.h"

namespace vb::files {

std::string CleanPath(std::string_view path) {
  std::string p = NativePath(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

PathParts SplitPath(const std::string& cleanPath) {
  auto slash = cleanPath.find_last_of('/');
  if (slash == std::string::npos) return {".", cleanPath};
  // A slash at index 0 leaves "/" as the folder: "/etc" splits into "/" and "etc", and "a/b" into
  // "a" and "b".
  return {slash == 0 ? "/" : cleanPath.substr(0, slash), cleanPath.substr(slash + 1)};
}

}  // namespace vb::files
