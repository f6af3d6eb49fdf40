/*
 * Each password reads its setting from the shared section, and gets the table's fixed default when
 * the key is missing.
 */
#include "app/settings/file_passwords.h"

#include "app/settings/settings.h"

namespace vd {

std::string SeasonPassword() { return ReadSetting(Setting::SeasonPassword); }
std::string SchedulePassword() { return ReadSetting(Setting::SchedulePassword); }
std::string ViewerPassword() { return ReadSetting(Setting::ViewerPassword); }
std::string SheetProtectionSeed() { return ReadSetting(Setting::SheetProtectionSeed); }

}  // namespace vd
