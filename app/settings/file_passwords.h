#pragma once
// The passwords of the season, schedule and viewer files: configuration with fixed defaults, so that files
// made by one installation open in another.

#include <string>

namespace vd {

std::string SeasonPassword();
std::string SchedulePassword();
std::string ViewerPassword();
// What the workbooks' sheet protection password is built from.
std::string SheetProtectionSeed();

}  // namespace vd
