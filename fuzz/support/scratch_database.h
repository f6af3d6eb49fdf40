#pragma once
// A database of the fuzzing process in its scratch folder, without a password, as a decrypted card is: where a
// target's reader writes what it read.

#include <string>

#include "platform/dao/database.h"

namespace vd::fuzz {

// Made at the first call for the name, and left open to the end of the process.
vb::dao::Database& ScratchDatabase(const std::string& name);

}  // namespace vd::fuzz
