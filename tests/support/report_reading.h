#pragma once
// Reading a written text report back: its bytes, its lines split at CR LF, and where a text stands in a line.

#include <filesystem>
#include <string>
#include <vector>

namespace vd::test {

std::string FileBytes(const std::filesystem::path& path);

// The lines of a file whose every line ends in CR LF; a failure when the last one does not.
std::vector<std::string> CrLfLines(const std::filesystem::path& path);

// The column (from 1) where the text starts in the line; 0 when it is not there.
long ColumnIn(const std::string& line, const std::string& text);

}  // namespace vd::test
