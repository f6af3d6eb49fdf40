#pragma once
// The raw key of a new file, derived from its password as SQLCipher derives a password's key: a file made under a
// work name and put in place opens under its own name on this key, without the costly derivation a second time,
// and later opens with the password as any other file.

#include <string>

namespace vb::dao {

class Connection;

// "x'<key><salt>'" over a fresh random salt, in the rounds this connection's SQLCipher derives with.
std::string NewRawKey(Connection& connection, const std::string& password);

}  // namespace vb::dao
