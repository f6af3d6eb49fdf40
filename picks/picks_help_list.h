#pragma once
// The usage lines the picks files window's help list shows, and the root folder the drive search begins at, which
// they name.

#include <string>
#include <vector>

namespace vd {

// Where the search for picks files begins, as the help list and the search's question name it: the home folder,
// with a closing "/" as a drive's root has its separator.
std::string DriveSearchRoot();

// The eight groups of lines, each but the last closed by a line of underscores.
std::vector<std::string> PicksHelpList();

}  // namespace vd
