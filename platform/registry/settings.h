#pragma once
// The per-user settings store: GetSetting/SaveSetting/DeleteSetting by application name, section and key.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vb {

// $XDG_CONFIG_HOME/vandreth/settings.ini, or ~/.config/vandreth/settings.ini; read anew on every call.
std::string SettingsFilePath();

// The stored text, or `defaultValue` when the key, its section or the whole file is missing.
std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});

// Every key of a section in stored order; empty when there is none.
std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view appName, std::string_view section);

// Writes at once, replacing the file atomically. Error 5 for an empty application, section or key name.
void SaveSetting(std::string_view appName, std::string_view section, std::string_view key, std::string_view value);

// As VB: error 5 when the key (or section) is not there. Without a key the whole section goes; without a section
// every section of the application.
void DeleteSetting(std::string_view appName, std::string_view section, std::string_view key);
void DeleteSetting(std::string_view appName, std::string_view section);
void DeleteSetting(std::string_view appName);

}  // namespace vb
