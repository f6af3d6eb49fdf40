#pragma once
// The per-user settings store: GetSetting/SaveSetting/DeleteSetting by application name, section and key.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb_error.h"

namespace vb {

// The settings file could not be read (a folder, a device or a FIFO in its place, no permission, a failing disk) or
// written: the error of the step, with the file's path. A file that cannot be read is never taken for a missing one,
// so nothing is written over it.
class SettingsFileError : public VbError {
public:
  SettingsFileError(const VbError& cause, std::string path, bool reading)
      : VbError(cause.Number, cause.Description), Path(std::move(path)), Reading(reading) {}
  std::string Path;
  bool Reading;
};

// $XDG_CONFIG_HOME/vandreth/settings.ini, or ~/.config/vandreth/settings.ini; read anew on every call.
std::string SettingsFilePath();

// The stored text, or `defaultValue` when the key, its section or the whole file is missing. Every call below raises
// a SettingsFileError when the file is there but cannot be read, or cannot be written.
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
