#pragma once
// The single-instance check: a lock file per program folder, held by the running instance until it ends.

#include <string>
#include <string_view>

namespace vb {

// In $XDG_RUNTIME_DIR, else in the per-user config folder; named by a hash of the program folder, so each
// installation folder has its own instance.
std::string InstanceLockPath(std::string_view programFolder);

// True when no other process holds the program folder's lock; this process then holds it for the rest of its life
// (asking again returns true). The lock goes with the process, however it ends, and children never inherit it.
bool ClaimSingleInstance(std::string_view programFolder);

// Lets the lock go before the process ends.
void ReleaseSingleInstance();

}  // namespace vb
