#pragma once
// The single-instance check: a lock file in the program folder, held by the running instance until it ends.

#include <string>
#include <string_view>

namespace vb {

// A hidden file of the program folder itself, so every user of that folder meets the same lock and each
// installation folder has its own.
std::string InstanceLockPath(std::string_view programFolder);

// True when no other process holds the program folder's lock; this process then holds it for the rest of its life
// (asking again returns true). The lock goes with the process, however it ends, and children never inherit it.
bool ClaimSingleInstance(std::string_view programFolder);

// Lets the lock go before the process ends.
void ReleaseSingleInstance();

}  // namespace vb
