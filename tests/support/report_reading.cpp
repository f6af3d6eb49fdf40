/*
 * Reads a report file whole as raw bytes, splits it only at CR LF pairs so a lone LF stays inside
 * a line, and finds where a text first stands in a line.
 */
#include "tests/support/report_reading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vd::test {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> CrLfLines(const std::filesystem::path& path) {
  const std::string bytes = FileBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each line is the text between CR LF pairs: "a\r\nb\r\n" gives "a" and "b", and start ends at
  // 6, the byte count, so the check below passes.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "the last line ends without CR LF";
  return lines;
}

long ColumnIn(const std::string& line, const std::string& text) {
  const std::size_t at = line.find(text);
  // One-based, so text at the line's first byte gives 1 and 0 is free to mean not found.
  return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
}

}  // namespace vd::test
