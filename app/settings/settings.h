#pragma once
// The options as stored in the per-user settings: the application name, every key's valid texts and default.

#include <string>
#include <string_view>
#include <vector>

namespace vd {

inline constexpr std::string_view SettingsSection = "File";

// "Brelmox\Vandreth\" + the program folder's path without its root, so each installation keeps its own settings.
std::string SettingsAppNameFor(std::string_view programFolder);
std::string SettingsAppName();

struct SettingKey {
  std::string_view Key;
  std::vector<std::string_view> Valid;  // empty: the key has a rule of its own (ATCN)
  std::string_view Default;
};

// The keys that start-up loads through ValidOrDefault, in no particular order.
const std::vector<SettingKey>& SettingKeys();
const SettingKey& FindSettingKey(std::string_view key);

// True when `stored` is one of the key's valid texts (ignoring case); ATCN takes only the digits 6 to 12.
bool IsValidSetting(const SettingKey& key, std::string_view stored);

// The stored text when valid, else the key's default; nothing is written back.
std::string ValidOrDefault(std::string_view key);

// Reads and writes under SettingsAppName(), section "File".
std::string ReadSetting(std::string_view key, std::string_view defaultValue = {});
void WriteSetting(std::string_view key, std::string_view value);

// Where the messages and the Help menu send users for more, for help and for schedule files: settings, so a
// distributor can name its own. The web address must be an absolute http or https address for the Help menu to
// open it.
inline constexpr std::string_view DefaultWebAddress = "https://www.vandreth.example";
inline constexpr std::string_view DefaultSupportAddress = "support@vandreth.example";
inline constexpr std::string_view DefaultInfoAddress = "info@vandreth.example";
std::string WebAddress();
std::string SupportAddress();
std::string InfoAddress();

}  // namespace vd
