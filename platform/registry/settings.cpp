#include "platform/registry/settings.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/work_file.h"
#include "platform/registry/ini_document.h"
#include "platform/text/errors.h"
#include "platform/text/text_file.h"

namespace vb {

namespace {

std::string ConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/vandreth";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.config/vandreth";
}

void MakeFolders(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) RaiseFromErrno(errno, part);
    }
  }
}

std::string KeyPath(std::string_view appName, std::string_view section) {
  return std::string(appName) + "\\" + std::string(section);
}

void RequireName(std::string_view name) {
  if (name.empty()) Raise(ErrInvalidCall);
}

// A failure of `step` is the settings file's.
template <typename Step>
auto OnSettingsFile(bool reading, Step step) {
  try {
    return step();
  } catch (const SettingsFileError&) {
    throw;
  } catch (const VbError& e) {
    throw SettingsFileError(e, SettingsFilePath(), reading);
  }
}

// Only a file that is not there reads as empty. Anything else in its place is refused by the read, which opens
// without waiting, so that a FIFO cannot keep the program waiting.
registry::IniDocument Load() {
  return OnSettingsFile(true, [] {
    const std::string path = SettingsFilePath();
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return registry::IniDocument{};
      RaiseFromErrno(errno, path);
    }
    return registry::IniDocument::Parse(ReadTextFileByLine(path));
  });
}

// Holds an exclusive lock beside the settings file so that two processes never lose each other's change.
class UpdateLock {
public:
  UpdateLock() {
    MakeFolders(ConfigFolder());
    std::string path = SettingsFilePath() + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) RaiseFromErrno(errno, path);
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
  }
  ~UpdateLock() { ::close(fd_); }
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;

private:
  int fd_;
};

// Made under its work name and put in place for good; only its user may read it.
void StoreAtomically(const registry::IniDocument& doc) {
  WorkFile work(SettingsFilePath());
  work.Open(0600);
  work.Write(doc.Serialize());
  work.PutInPlace();
}

// The change itself may refuse (a key that is not there): that is no failure of the file.
template <typename Change>
void Update(Change change) {
  std::optional<UpdateLock> lock;
  OnSettingsFile(false, [&lock] { lock.emplace(); });
  registry::IniDocument doc = Load();
  change(doc);
  OnSettingsFile(false, [&doc] { StoreAtomically(doc); });
}

}  // namespace

std::string SettingsFilePath() { return ConfigFolder() + "/settings.ini"; }

std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
  auto value = Load().Get(KeyPath(appName, section), key);
  return value ? *value : std::string(defaultValue);
}

std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view appName, std::string_view section) {
  auto doc = Load();
  const auto* s = doc.Find(KeyPath(appName, section));
  if (!s) return {};
  return s->entries;
}

void SaveSetting(std::string_view appName, std::string_view section, std::string_view key, std::string_view value) {
  RequireName(appName);
  RequireName(section);
  RequireName(key);
  Update([&](registry::IniDocument& doc) { doc.Set(KeyPath(appName, section), key, value); });
}

void DeleteSetting(std::string_view appName, std::string_view section, std::string_view key) {
  Update([&](registry::IniDocument& doc) {
    if (!doc.EraseKey(KeyPath(appName, section), key)) Raise(ErrInvalidCall);
  });
}

void DeleteSetting(std::string_view appName, std::string_view section) {
  Update([&](registry::IniDocument& doc) {
    if (!doc.EraseTree(KeyPath(appName, section))) Raise(ErrInvalidCall);
  });
}

void DeleteSetting(std::string_view appName) {
  Update([&](registry::IniDocument& doc) {
    if (!doc.EraseTree(appName)) Raise(ErrInvalidCall);
  });
}

}  // namespace vb
