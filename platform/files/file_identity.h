#pragma once
// Which file a name stands for: the same after a rename, never shared by two files that exist at once.

#include <string>
#include <string_view>

namespace vb::files {

// The file's device, inode and birth time as a text; "" when there is no such file.
std::string FileIdentity(std::string_view path);

}  // namespace vb::files
