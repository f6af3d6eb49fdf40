/*
 * Makes a randomly named folder under the system temp folder, creates the known subfolders and
 * points environment variables at them, saving each variable's previous value. The destructor puts
 * those values back, or unsets them, and then removes the whole tree.
 */
#include "tests/support/temp_folders.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace vb::test {

TempFolders::TempFolders() {
  std::random_device rd;
  // Two random numbers joined make the name; create_directories does not fail on an existing
  // folder, so uniqueness rests on those numbers.
  root_ = fs::temp_directory_path() / ("vandreth-test-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(root_);
  Set("XDG_CONFIG_HOME", Config());
  Set("XDG_DATA_HOME", Data());
  Set("VANDRETH_PROGRAM_DIR", Program());
  Set("VANDRETH_WINDOWS_DIR", Windows());
  Set("VANDRETH_SYSTEM_DIR", System());
  Set("VANDRETH_FONTS_DIR", Fonts());
  Set("VANDRETH_DRIVE_ROOT", Drive());
  Set("VANDRETH_HOME_DIR", Home());
  // An empty mount table file, so readers find no volumes until a test writes some.
  std::ofstream(MountTable()).flush();
  SetVariable("VANDRETH_MOUNTS", MountTable().string());
}

TempFolders::~TempFolders() {
  for (auto& [name, value] : saved_) {
    // A variable that was unset before is unset again, not left empty.
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TempFolders::Set(const char* name, const fs::path& value) {
  fs::create_directories(value);
  SetVariable(name, value.string());
}

void TempFolders::SetVariable(const char* name, const std::string& value) {
  const char* old = std::getenv(name);
  saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  setenv(name, value.c_str(), 1);
}

fs::path TempFolders::Write(const fs::path& relative, const std::string& content) const {
  fs::path p = root_ / relative;
  fs::create_directories(p.parent_path());
  // Binary mode writes the content byte for byte, keeping line endings as given.
  std::ofstream(p, std::ios::binary) << content;
  return p;
}

}  // namespace vb::test
