#pragma once
// A test with its own temporary folder, removed at the end, and the error number a call raises.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/error_of.h"
#include "tests/support/temp_folder.h"

namespace vb::test {

class FolderTest : public testing::Test {
protected:
  static int ErrorOf(const std::function<void()>& call) { return test::ErrorOf(call); }
  TempFolder dir;
};

}  // namespace vb::test
