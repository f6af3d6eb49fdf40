/*
 * Lists the mount folders of device-backed mounts in the usual places for extra volumes by reading
 * a mount table line by line. MountedVolumes takes the first two whitespace-separated fields of
 * each line and keeps only sources under /dev/. It undoes the table's octal escapes with Unescaped
 * and keeps the folder when IsVolumeFolder finds it strictly inside /media/, /run/media/ or /mnt/.
 */
#include "platform/files/mounted_volumes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vb {
namespace {

std::string MountTable() {
  const char* configured = std::getenv("VANDRETH_MOUNTS");
  return configured && *configured ? configured : "/proc/self/mounts";
}

bool IsOctalEscape(const std::string& s, std::size_t i) {
  // A match needs a backslash followed by three more characters, all octal digits. The size test
  // keeps those reads inside the string.
  if (s[i] != '\\' || i + 3 >= s.size()) return false;
  for (std::size_t k = i + 1; k <= i + 3; ++k)
    if (s[k] < '0' || s[k] > '7') return false;
  return true;
}

// The table writes a blank, a tab, a line feed and a backslash in a folder's name as octal escapes ("\040").
std::string Unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (!IsOctalEscape(field, i)) {
      out += field[i];
      continue;
    }
    // The three digits are read in base 8: "\040" gives 32, a blank. The loop then steps past
    // them.
    out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
    i += 3;
  }
  return out;
}

bool IsVolumeFolder(const std::string& folder) {
  for (const char* place : {"/media/", "/run/media/", "/mnt/"})
    if (folder.rfind(place, 0) == 0 && folder.size() > std::string(place).size()) return true;
  return false;
}

}  // namespace

std::vector<std::string> MountedVolumes() {
  std::vector<std::string> volumes;
  std::ifstream table(MountTable());
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string device, folder;
    // Lines with fewer than two fields are skipped, as are mounts whose source is not a /dev/
    // path, such as proc or tmpfs.
    if (!(fields >> device >> folder) || device.rfind("/dev/", 0) != 0) continue;
    // Unescaping comes after the split, because escaped blanks are what keep a folder name a
    // single field.
    folder = Unescaped(folder);
    if (IsVolumeFolder(folder)) volumes.push_back(folder);
  }
  return volumes;
}

}  // namespace vb
