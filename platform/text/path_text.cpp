/*
 * Copies the path with each backslash turned into a slash.
 */
#include "platform/text/path_text.h"

namespace vb {

std::string NativePath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace vb
