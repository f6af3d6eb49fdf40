#pragma once
// A player's own files in the picks folder, as the picks commands look for them.

#include <string>
#include <vector>

namespace vd {

// The names of the picks folder's files named "<player>.*", hidden ones included.
std::vector<std::string> PlayerFilesInPicksFolder(const std::string& player);

}  // namespace vd
