/*
 * Finds the folders the program uses on Linux from environment variables, falling back to places
 * under the user's data folder. Env reads a variable and treats unset and empty alike, and
 * DataHome picks the data folder. Folder joins an override or a default, cleans it with CleanPath
 * and hands it to MkDirs, so each folder getter works out its path and makes it again on every
 * call. EnsureRuntimeFolder stands apart: it only acts when XDG_RUNTIME_DIR is absent.
 */
#include "platform/files/known_folders.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_ops.h"
#include "platform/files/path_parts.h"

namespace vb {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and one set to the empty string both give an empty result, so callers need
  // only test empty().
  return value && *value ? value : "";
}

std::string DataHome() {
  std::string xdg = Env("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require; with no HOME
  // either, the data folder becomes /tmp/.local/share.
  if (!xdg.empty() && xdg[0] == '/') return xdg;
  std::string home = Env("HOME");
  return (home.empty() ? "/tmp" : home) + "/.local/share";
}

// The override when set, else the default under the data folder; made when missing.
std::string Folder(const char* overrideVariable, const std::string& underDataHome) {
  std::string path = Env(overrideVariable);
  // An override is used as given, without the data-folder prefix. Either way trailing slashes are
  // trimmed, so callers can append "/name".
  path = files::CleanPath(path.empty() ? DataHome() + "/" + underDataHome : path);
  MkDirs(path);
  return path;
}

}  // namespace

std::string ProgramFolder() {
  std::string configured = Env("VANDRETH_PROGRAM_DIR");
  if (!configured.empty()) return files::CleanPath(configured);
  char buf[4096];
  // readlink does not end the buffer with a terminator, so one byte is kept spare and the length n
  // builds the string; a failure gives "." rather than an empty folder.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  // The folder part is the executable's directory: "/opt/app/bin/vb" gives "/opt/app/bin".
  return files::SplitPath(std::string(buf, static_cast<std::size_t>(n))).folder;
}

std::string WindowsFolder() { return Folder("VANDRETH_WINDOWS_DIR", "vandreth/windows"); }
std::string SystemFolder() { return Folder("VANDRETH_SYSTEM_DIR", "vandreth/system"); }
std::string FontsFolder() { return Folder("VANDRETH_FONTS_DIR", "fonts"); }

std::string DriveRoot() {
  std::string root = Folder("VANDRETH_DRIVE_ROOT", "vandreth/root");
  // A root that cleans to "/" already ends in a slash, so only other roots get one appended, as in
  // ".../vandreth/root" becoming ".../vandreth/root/".
  return root == "/" ? root : root + "/";
}

std::string HomeFolder() {
  std::string home = Env("VANDRETH_HOME_DIR");
  if (home.empty()) home = Env("HOME");
  // With neither variable set, the home folder is the filesystem root.
  return files::CleanPath(home.empty() ? "/" : home);
}

void EnsureRuntimeFolder() {
  if (!Env("XDG_RUNTIME_DIR").empty()) return;
  std::string tmp = Env("TMPDIR");
  if (tmp.empty() || tmp[0] != '/') tmp = "/tmp";
  // The uid keeps each user's folder apart, as in /tmp/runtime-1000.
  const std::string folder = files::CleanPath(tmp + "/runtime-" + std::to_string(::getuid()));
  ::mkdir(folder.c_str(), 0700);
  // mkdir's result is not checked: an existing folder is acceptable, and the lstat below judges
  // whatever stands there. lstat does not follow a link, so a link at the name fails the S_ISDIR
  // test.
  struct stat st {};
  // Only a folder of our own with no access for others will do; otherwise leave the variable unset.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return;
  // Group and other permission bits are stripped; if chmod fails, the variable stays unset.
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return;
  ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace vb
