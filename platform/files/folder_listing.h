#pragma once
// The names in a folder that match a pattern ("*.vdr", "Week?.txt"), as Dir lists them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/attributes.h"

namespace vb {

// "*" and "?" match any characters, ignoring case; "*.*" matches every name, with or without a dot.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Names (without folder) sorted ignoring case. Normal, read-only and archive files always; hidden and system files
// only when `attributes` holds vbHidden / vbSystem; sub-folders (never "." or "..") only with vbDirectory.
// A missing folder lists nothing.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern = "*.*",
                                   int attributes = vbNormal);

}  // namespace vb
