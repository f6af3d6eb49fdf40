#pragma once
// The usual fixture of a test that drives windows: its own temporary folders and a scripted host.

#include <gtest/gtest.h>

#include "tests/support/scripted_host.h"
#include "tests/support/temp_folders.h"

namespace vb::test {

class FormsTest : public ::testing::Test {
protected:
  void TearDown() override { host.Verify(); }
  TempFolders folders;
  ScriptedHost host;
};

}  // namespace vb::test
