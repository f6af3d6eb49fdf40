/*
 * Reads, writes and checks the settings through the per-user settings store, finding each one in
 * the Settings table by its enum value. An entry's section picks both the application name and the
 * section name: File settings go under a name made per program folder, and Files settings go under
 * the shared name. The validators compare against fixed texts, ignoring case. ValidOrDefault falls
 * back to the default without writing anything back.
 */
#include "app/settings/settings.h"

#include <algorithm>
#include <initializer_list>

#include "platform/files/known_folders.h"
#include "platform/registry/settings.h"
#include "platform/text/text.h"

namespace vd {

namespace {

bool OneOf(std::initializer_list<std::string_view> valid, std::string_view stored) {
  return std::any_of(valid.begin(), valid.end(), [&](std::string_view v) { return vb::SameText(v, stored); });
}

std::string AppNameOf(SettingSection section) {
  return section == SettingSection::File ? SettingsAppName() : std::string(SharedAppName);
}

std::string_view SectionName(SettingSection section) {
  return section == SettingSection::File ? SettingsSection : "Files";
}

// A home-folder default is joined to the home folder with a slash, so "Viewer/V.exe" becomes
// "<home>/Viewer/V.exe".
std::string DefaultText(const SettingEntry& entry) {
  if (entry.DefaultInHome) return vb::HomeFolder() + "/" + std::string(entry.Default);
  return std::string(entry.Default);
}

}  // namespace

bool ZeroOrOne(std::string_view stored) { return OneOf({"0", "1"}, stored); }
bool TrueOrFalse(std::string_view stored) { return OneOf({"True", "False"}, stored); }
bool FolderLevel(std::string_view stored) { return OneOf({"1", "2", "3", "4"}, stored); }
bool PlayerOrderNumber(std::string_view stored) { return OneOf({"0", "1", "3", "4", "6", "7"}, stored); }

// It allows only digits and at most two of them, so stoi can neither throw nor overflow. "07"
// passes as 7, while "5", "13" and "-7" fail.
bool ColumnCount(std::string_view stored) {
  if (stored.empty() || stored.size() > 2) return false;
  if (!std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const int n = std::stoi(std::string(stored));
  return n >= 6 && n <= 12;
}

// Slashes at either end are dropped and the rest become backslashes, so "/apps/pool/" gives
// SharedAppName followed by "\apps\pool".
std::string SettingsAppNameFor(std::string_view programFolder) {
  std::string path(programFolder);
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  while (!path.empty() && path.back() == '/') path.pop_back();
  std::replace(path.begin(), path.end(), '/', '\\');
  return std::string(SharedAppName) + "\\" + path;
}

std::string SettingsAppName() { return SettingsAppNameFor(vb::ProgramFolder()); }

std::string ReadSetting(Setting setting) {
  const SettingEntry& entry = EntryOf(setting);
  return vb::GetSetting(AppNameOf(entry.Section), SectionName(entry.Section), entry.Key, DefaultText(entry));
}

void WriteSetting(Setting setting, std::string_view value) {
  const SettingEntry& entry = EntryOf(setting);
  vb::SaveSetting(AppNameOf(entry.Section), SectionName(entry.Section), entry.Key, value);
}

void DeleteSetting(Setting setting) {
  const SettingEntry& entry = EntryOf(setting);
  vb::DeleteSetting(AppNameOf(entry.Section), SectionName(entry.Section), entry.Key);
}

bool IsValidSetting(Setting setting, std::string_view stored) {
  const SettingEntry& entry = EntryOf(setting);
  // A setting without a validator takes any text, the empty one included.
  return !entry.Valid || entry.Valid(stored);
}

// A stored Level of "7" gives "2". A stored Loop of "true" passes, since the check ignores case,
// and is returned as "true".
std::string ValidOrDefault(Setting setting) {
  std::string stored = ReadSetting(setting);
  return IsValidSetting(setting, stored) ? stored : DefaultText(EntryOf(setting));
}

std::string WebAddress() { return ReadSetting(Setting::WebAddress); }
std::string SupportAddress() { return ReadSetting(Setting::SupportAddress); }
std::string InfoAddress() { return ReadSetting(Setting::InfoAddress); }

}  // namespace vd
