#pragma once
// Path spelling: the program builds paths with backslashes; the system wants slashes.

#include <string>
#include <string_view>

namespace vb {

// Backslashes become slashes; nothing else changes (names never hold a backslash, they are refused).
std::string NativePath(std::string_view path);

}  // namespace vb
