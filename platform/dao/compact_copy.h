#pragma once
// Writing a compacted copy of an open connection's database into a new file.

#include <string>

namespace vb::dao {

class Connection;

// The copy takes the connection's own key, already derived (and the file's salt with it), so no key is derived
// for it; `decrypt` writes it unencrypted instead. 3204 when `destination` exists; none is left when it fails.
void ExportCompactCopy(Connection& connection, const std::string& destination, bool decrypt);

}  // namespace vb::dao
