#pragma once
// A temporary folder with helpers to make files in it and to read the error number an operation raises.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/vb_error.h"
#include "tests/platform/files/temp_folder.h"

namespace vb::test {

class FilesTest : public testing::Test {
protected:
  std::string Make(const std::string& name, const std::string& bytes = "data") {
    std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static int ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const VbError& e) {
      return e.Number;
    }
    return 0;
  }
  TempFolder dir;
};

}  // namespace vb::test
