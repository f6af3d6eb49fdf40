#pragma once
// File attributes for the season tests, apart from the forms constants that share their names.

#include <string>

namespace vd::test {

void MakeHiddenReadOnly(const std::string& path);
bool IsHiddenOrReadOnly(const std::string& path);
bool IsArchiveOnly(const std::string& path);

}  // namespace vd::test
