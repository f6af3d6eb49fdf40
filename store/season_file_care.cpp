#include "store/season_file_care.h"

#include "app/main_window.h"

namespace vd {

void SeasonFileCare::MakeSeasonFolders() {}
void SeasonFileCare::CompactAndBackUpSeason() {}
void SeasonFileCare::UnlockAndTestBackup() {}
void SeasonFileCare::UnlockDataFile() {}

}  // namespace vd
