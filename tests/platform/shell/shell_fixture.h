#pragma once
// A temporary folder for shell tests, small sh scripts standing in for other programs, and waiting for them.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>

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

}  // namespace vb::test
