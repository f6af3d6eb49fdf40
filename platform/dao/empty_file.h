#pragma once
// The empty file a new database starts as, made by its own open so that nothing already at the name is taken for it.

#include <string>

namespace vb::dao {

// 3204 when anything stands at the path (a link included), 75 when the file cannot be made there. Whatever stands at
// its journal's name is taken away first.
void MakeEmptyFile(const std::string& path);

}  // namespace vb::dao
