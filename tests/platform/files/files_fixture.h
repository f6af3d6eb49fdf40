#pragma once
// A temporary folder with a helper to make files in it.

#include <fstream>
#include <string>

#include "tests/support/folder_test.h"

namespace vb::test {

class FilesTest : public FolderTest {
protected:
  std::string Make(const std::string& name, const std::string& bytes = "data") {
    std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

}  // namespace vb::test
