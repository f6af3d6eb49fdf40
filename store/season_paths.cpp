/*
 * Paths joined onto the program folder with "/": a season folder is named after its season, and
 * the schedule card sits both there and in the program folder.
 */
#include "store/season_paths.h"

#include "platform/files/known_folders.h"

namespace vd {

std::string ProgramFile(const std::string& fileName) { return vb::ProgramFolder() + "/" + fileName; }

std::string SeasonFolder(const std::string& seasonName) { return ProgramFile(seasonName); }

std::string MasterScheduleCard() { return ProgramFile(ScheduleCardFileName); }

std::string SeasonScheduleCard(const std::string& seasonName) {
  return SeasonFolder(seasonName) + "/" + ScheduleCardFileName;
}

}  // namespace vd
