#pragma once
// Whole text files: read as UTF-8 when valid, else as Windows-1252; written as UTF-8 with CR LF line ends.

#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The file's text in UTF-8, a byte-order mark dropped, line ends as they are in the file.
// Errors: 53 file not found, 76 path not found, 70 permission denied, 75 path/file access error.
std::string ReadTextFile(std::string_view path);

// As ReadTextFile, but decided line by line: a line that is not valid UTF-8 is read as Windows-1252 and the others
// stay as they are, so one stray byte spoils no other line.
std::string ReadTextFileByLine(std::string_view path);

// The file's lines, split at CR LF, LF or a lone CR; a final line end adds no empty line.
std::vector<std::string> ReadTextLines(std::string_view path);

// Writes `text` exactly (UTF-8), replacing the file. A read-only file raises 75.
void WriteTextFile(std::string_view path, std::string_view text);
void AppendTextFile(std::string_view path, std::string_view text);

// Each line followed by CR LF, as the Print statement writes them.
void WriteTextLines(std::string_view path, const std::vector<std::string>& lines);
std::string LinesAsText(const std::vector<std::string>& lines);

// The text as it would be read from a file's bytes.
std::string DecodeFileText(std::string_view bytes);

}  // namespace vb
