#pragma once
// The volumes mounted besides the system's own: removable discs and extra drives, named by their mount folders.

#include <string>
#include <vector>

namespace vb {

// The mount folders of devices under /media, /run/media and /mnt, in the order the mount table lists them. The
// table is $VANDRETH_MOUNTS when set (for tests), else /proc/self/mounts; a table that cannot be read lists none.
std::vector<std::string> MountedVolumes();

}  // namespace vb
