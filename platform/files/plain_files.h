#pragma once
// Whether a path names a plain file, a regular one: the only kind a file list shows and a reader reads. A pipe, a
// device, a socket or a folder is none.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vb {

// A regular file at the path, reached through links.
bool IsPlainFile(std::string_view path);
// The size in bytes of the directory entry itself when it is a regular file, told without opening it; nothing for
// a link, a pipe, a device, a socket, a folder or a missing entry.
std::optional<std::int64_t> PlainEntrySize(std::string_view path);

}  // namespace vb
