/*
 * Reads and writes one key in the program's settings section, under the application name that the
 * settings code supplies.
 */
#include "tests/support/stored_settings.h"

#include "app/settings/settings.h"
#include "platform/registry/settings.h"

namespace vd {

std::string ReadSetting(std::string_view key, std::string_view missing) {
  return vb::GetSetting(SettingsAppName(), SettingsSection, key, missing);
}

void WriteSetting(std::string_view key, std::string_view value) {
  vb::SaveSetting(SettingsAppName(), SettingsSection, key, value);
}

}  // namespace vd
