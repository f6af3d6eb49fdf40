#include "app/settings/file_passwords.h"

#include <string_view>

#include "platform/registry/settings.h"

namespace vd {
namespace {
// Shared by every installation of the program, unlike the per-folder options.
constexpr std::string_view PasswordAppName = "Brelmox\\Vandreth";
constexpr std::string_view PasswordSection = "Files";

std::string Configured(std::string_view key, std::string_view fallback) {
  return vb::GetSetting(PasswordAppName, PasswordSection, key, fallback);
}
}  // namespace

std::string SeasonPassword() { return Configured("SeasonPassword", "Vd7Season#Pw1"); }
std::string SchedulePassword() { return Configured("SchedulePassword", "Vd7Sched#Pw02"); }
std::string ViewerPassword() { return Configured("ViewerPassword", "Vd7Viewer#Pw3"); }
std::string SheetProtectionSeed() { return Configured("SheetProtectionSeed", "Vd7Sheet#Pw04"); }

}  // namespace vd
