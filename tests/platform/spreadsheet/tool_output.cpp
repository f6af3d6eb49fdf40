/*
 * Runs a shell command through popen with standard error folded into standard output, collecting
 * everything it printed together with its exit status.
 */
#include "tests/platform/spreadsheet/tool_output.h"

#include <cstdio>
#include <sys/wait.h>

namespace vb::test {

ToolOutput RunTool(const std::string& command) {
  ToolOutput out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.Text.append(buffer, n);
  const int status = ::pclose(pipe);
  // A command that ends by a signal reports -1, as does a failed popen, since Status keeps its
  // initial -1.
  out.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace vb::test
