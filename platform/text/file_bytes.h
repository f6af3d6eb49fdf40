#pragma once
// A whole file as bytes, unchanged: for files that are not text (a database file read and written back). Only a
// regular file is read: a pipe, a device, a socket or a folder is refused at once, so no reader waits on one or
// reads it without end.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb_error.h"

namespace vb {

// The refusal of what is no plain file: 75 as a file that cannot be read, its description naming why ("Is a folder",
// "Is not a plain file").
class NotPlainFileError : public VbError {
public:
  explicit NotPlainFileError(bool folder);
};

// The descriptor of the regular file at the (native) path, opened to read, close-on-exec; the caller closes it.
// The open does not wait (a pipe without a writer opens at once) and the kind is asked of the open descriptor, so
// nothing put in the file's place meanwhile is read. A pipe, device, socket or folder raises NotPlainFileError.
// Errors: 53 file not found, 76 path not found, 70 permission denied, 75 path/file access error.
int OpenFileToRead(const std::string& nativePath);

// At most `limit` bytes from the file's start. Errors as OpenFileToRead's.
std::string ReadBinaryFile(std::string_view path, std::size_t limit = std::string::npos);

// What ReadFileWithin takes of a file: all of it, or of one beyond the bound only its size.
struct BoundedFile {
  std::string Bytes;       // the whole file; empty for one beyond the bound
  std::int64_t Size = 0;   // its size in bytes; of one that gave more than it told, at least what was read
  bool Beyond = false;     // it holds more than the bound
};

// The whole file when it holds at most `bound` bytes. One whose size passes the bound is not read at all, and
// reading stops after bound + 1 bytes, so a file that grows or gives more than its size tells costs no more.
// Errors as OpenFileToRead's.
BoundedFile ReadFileWithin(std::string_view path, std::size_t bound);

// Replaces (or extends) the file's bytes; a read-only file raises 75, what is no regular file NotPlainFileError, at
// once. Errors as ReadBinaryFile's.
void WriteBinaryFile(std::string_view path, std::string_view bytes);
void AppendBinaryFile(std::string_view path, std::string_view bytes);

}  // namespace vb
