#pragma once
// Runs a command of the system's shell and gives back what it printed, for tests that read our files with
// programs we did not write.

#include <string>

namespace vb::test {

struct ToolOutput {
  int Status = -1;
  std::string Text;  // standard output and standard error
};

ToolOutput RunTool(const std::string& command);

}  // namespace vb::test
