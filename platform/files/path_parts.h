#pragma once
// Splitting the paths the files layer is given: slashes made native, folder and name apart.

#include <string>
#include <string_view>

namespace vb::files {

// NativePath without trailing slashes (the root stays "/").
std::string CleanPath(std::string_view path);

struct PathParts {
  std::string folder;  // "." for a bare name
  std::string name;
};
PathParts SplitPath(const std::string& cleanPath);

}  // namespace vb::files
