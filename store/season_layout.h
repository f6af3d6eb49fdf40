#pragma once
// The folders of the program folder and of each season folder, and the backup of the last season left.

#include <string>
#include <vector>

namespace vd {

inline constexpr const char* BackupFileName = "Vdrkeep.bck";

std::string PicksFolder();
std::string ReportsFolder(const std::string& seasonName);
std::string ViewerFolder(const std::string& seasonName);
std::string SpreadsheetsFolder(const std::string& seasonName);
// The picks folder, the season folder and its three sub-folders, parents first.
std::vector<std::string> SeasonFolders(const std::string& seasonName);

// The season file of a season, in the program folder.
std::string SeasonFilePath(const std::string& seasonName);

// One backup for every season and installation, in the root of the Windows drive.
std::string BackupFile();
// Beside the backup: the path of the season file it was made from.
std::string BackupOwnerFile();

}  // namespace vd
