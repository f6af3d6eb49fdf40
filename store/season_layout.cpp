/*
 * Builds the season's folder and file paths by joining names onto the program folder and the
 * season folder; nothing here touches the disk. SeasonFolders lists each parent before its
 * children, so creating the folders in list order makes every parent first.
 */
#include "store/season_layout.h"

#include "platform/files/known_folders.h"
#include "app/settings/season_names.h"
#include "store/season_paths.h"

namespace vd {

std::string PicksFolder() { return ProgramFile("Player Picks"); }
std::string ReportsFolder(const std::string& seasonName) { return SeasonFolder(seasonName) + "/Reports"; }
std::string ViewerFolder(const std::string& seasonName) { return SeasonFolder(seasonName) + "/Grid Viewer"; }
std::string SpreadsheetsFolder(const std::string& seasonName) { return SeasonFolder(seasonName) + "/Spreadsheets"; }

std::vector<std::string> SeasonFolders(const std::string& seasonName) {
  return {PicksFolder(), SeasonFolder(seasonName), ReportsFolder(seasonName), ViewerFolder(seasonName),
          SpreadsheetsFolder(seasonName)};
}

// The season file sits beside its season folder in the program folder: for season "Fall", the
// folder is ProgramFile("Fall") and the file is ProgramFile("Fall" + SeasonExtension).
std::string SeasonFilePath(const std::string& seasonName) { return ProgramFile(seasonName + SeasonExtension); }

std::string BackupFile() { return vb::DriveRoot() + BackupFileName; }
std::string BackupOwnerFile() { return BackupFile() + ".season"; }

}  // namespace vd
