#pragma once
// A whole file as bytes, unchanged: for files that are not text (a database file read and written back).

#include <string>
#include <string_view>

namespace vb {

// At most `limit` bytes from the file's start. Errors: 53 file not found, 76 path not found, 70 permission denied,
// 75 path/file access error.
std::string ReadBinaryFile(std::string_view path, std::size_t limit = std::string::npos);
// Replaces (or extends) the file's bytes; a read-only file raises 75. Errors as ReadBinaryFile's.
void WriteBinaryFile(std::string_view path, std::string_view bytes);
void AppendBinaryFile(std::string_view path, std::string_view bytes);

}  // namespace vb
