#pragma once
// A temporary folder for shell tests, small sh scripts standing in for other programs, and waiting for them.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/support/eventually.h"
#include "tests/support/folder_test.h"

namespace vb::test {

class ShellTest : public FolderTest {
protected:
  // An executable script in the folder; returns its path.
  std::string Script(const std::string& name, const std::string& body) {
    std::string path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return path;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(dir / name); }
  // Waits for a condition that a child process brings about; false if it never comes.
  static bool Eventually(const std::function<bool()>& condition) { return vb::test::Eventually(condition); }
};

// The children of this process that have ended and were never reaped, as /proc shows them.
inline std::vector<int> ZombieChildren() {
  std::vector<int> zombies;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    try {
      stat.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
      continue;  // the process ended while its stat was read: not one of ours to reap
    }
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so the fields follow its last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && state == 'Z' && parent == ::getpid())
      zombies.push_back(std::stoi(name));
  }
  return zombies;
}

// True when /proc no longer shows the process: it ended and was reaped.
inline bool Gone(int pid) { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }

}  // namespace vb::test
