#pragma once
// How a picks file is known by its name: its extension, the player it is named after, and its path in a folder.

#include <string>

namespace vd {

// The name ends in ".txt" or ".eml", ignoring case.
bool IsPicksFileName(const std::string& name);
// The name ends in ".eml", ignoring case: a file a mail program may have saved.
bool IsMailFileName(const std::string& name);
// The name less its last four characters: the player a picks file is named after.
std::string PlayerOfFileName(const std::string& name);
// The file-name part of the path begins with the player's name and a full stop, ignoring case; the folders of the
// path play no part, so that a folder "Ann.Lee" names nobody.
bool FileNamedAfter(const std::string& path, const std::string& player);
// A dropped path as the shell hands it over, with a doubled "/" made one.
std::string RepairDroppedPath(const std::string& path);
// The name's path in the folder, joined by one "/".
std::string PathInFolder(const std::string& folder, const std::string& name);

}  // namespace vd
