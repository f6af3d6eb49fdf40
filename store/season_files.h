#pragma once
// The file steps of the season store: presence, removal, folders and copies, hidden files included.

#include <string>

namespace vd {

bool FileThere(const std::string& path);  // hidden files count
// Removes the file even when it is hidden or read-only.
void RemoveFile(const std::string& path);
// Errors, such as an existing folder, are ignored.
void MakeFolderIfMissing(const std::string& folder);
// Copies over the destination, which is left with the archive attribute alone.
void CopyAsArchive(const std::string& source, const std::string& destination);

}  // namespace vd
