#pragma once
// Table and field names compared as SQLite compares them: ASCII letters ignoring case.

#include <string>

namespace vb::dao {

void FoldNameInPlace(std::string& name);
std::string FoldName(std::string name);

}  // namespace vb::dao
