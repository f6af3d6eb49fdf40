#pragma once
// Where a season's files lie: the season file and the schedule files in the program folder and the season folder.

#include <string>

namespace vd {

inline constexpr const char* ScheduleCardFileName = "Schedule.crd";

// A file of the program folder, by its name.
std::string ProgramFile(const std::string& fileName);
// The season folder beside the season files, named after the season.
std::string SeasonFolder(const std::string& seasonName);
// The master copy in the program folder and the season's own copy, the one that is read.
std::string MasterScheduleCard();
std::string SeasonScheduleCard(const std::string& seasonName);

}  // namespace vd
