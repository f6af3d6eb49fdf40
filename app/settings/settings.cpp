#include "app/settings/settings.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/known_folders.h"
#include "platform/registry/settings.h"
#include "platform/text/text.h"

namespace vd {

std::string SettingsAppNameFor(std::string_view programFolder) {
  std::string path(programFolder);
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  while (!path.empty() && path.back() == '/') path.pop_back();
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Brelmox\\Vandreth\\" + path;
}

std::string SettingsAppName() { return SettingsAppNameFor(vb::ProgramFolder()); }

const std::vector<SettingKey>& SettingKeys() {
  static const std::vector<SettingKey> keys = {
      {"Loop", {"True", "False"}, "False"},
      {"Tie", {"0", "1"}, "0"},
      {"Level", {"1", "2", "3", "4"}, "2"},
      {"Auto", {"0", "1"}, "0"},
      {"Show", {"0", "1"}, "0"},
      {"Prompt", {"0", "1"}, "1"},
      {"Sound", {"0", "1"}, "1"},
      {"Position", {"0", "1"}, "1"},
      {"Save", {"0", "1"}, "0"},
      {"Open", {"0", "1"}, "0"},
      {"SavePosition", {"0", "1"}, "1"},
      {"Macro", {"0", "1"}, "1"},
      {"LWT", {"0", "1"}, "1"},
      {"TBE", {"0", "1"}, "0"},
      {"ATC", {"0", "1"}, "0"},
      {"ATCN", {}, "9"},
      {"PositionNo", {"0", "1", "3", "4", "6", "7"}, "0"},
      {"Alias", {"0", "1"}, "1"},
  };
  return keys;
}

const SettingKey& FindSettingKey(std::string_view key) {
  for (const auto& k : SettingKeys())
    if (vb::SameText(k.Key, key)) return k;
  throw std::out_of_range("no such setting: " + std::string(key));
}

namespace {
// The entry box holds two characters, so only whole numbers from 6 to 12 are taken.
bool IsColumnCount(std::string_view stored) {
  if (stored.empty() || stored.size() > 2) return false;
  if (!std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  int n = std::stoi(std::string(stored));
  return n >= 6 && n <= 12;
}
}  // namespace

bool IsValidSetting(const SettingKey& key, std::string_view stored) {
  if (key.Valid.empty()) return IsColumnCount(stored);
  return std::any_of(key.Valid.begin(), key.Valid.end(), [&](std::string_view v) { return vb::SameText(v, stored); });
}

std::string ValidOrDefault(std::string_view key) {
  const SettingKey& k = FindSettingKey(key);
  std::string stored = ReadSetting(k.Key);
  return IsValidSetting(k, stored) ? stored : std::string(k.Default);
}

std::string ReadSetting(std::string_view key, std::string_view defaultValue) {
  return vb::GetSetting(SettingsAppName(), SettingsSection, key, defaultValue);
}

void WriteSetting(std::string_view key, std::string_view value) {
  vb::SaveSetting(SettingsAppName(), SettingsSection, key, value);
}

std::string WebAddress() { return ReadSetting("WebAddress", DefaultWebAddress); }
std::string SupportAddress() { return ReadSetting("SupportAddress", DefaultSupportAddress); }
std::string InfoAddress() { return ReadSetting("InfoAddress", DefaultInfoAddress); }

}  // namespace vd
