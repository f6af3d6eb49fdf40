#pragma once
// The hidden, system and archive bits Linux has no place for, kept per folder in a small file of our own.

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace vb::files {

// Our own files in the user's folders (the store, files being written) begin with this; listings never show them.
inline constexpr const char* kOwnFilePrefix = ".vandreth-";
inline constexpr const char* kAttributeStoreName = ".vandreth-attributes";
bool IsOwnFile(std::string_view name);

// Bits are vbHidden | vbSystem | vbArchive. An entry remembers the file's inode and birth time, so a file deleted
// and made again behind our back, even with the same inode number, loses its old bits.

// The bits of a file: its entry, or else what an unmarked file has (archive; hidden for a dot name).
int BitsOf(const std::string& path, const struct stat& st);
// Records `bits`, or drops the entry when they are the unmarked file's anyway.
void SetBits(const std::string& path, const struct stat& st, int bits);
void ForgetBits(const std::string& path);
// Carries the entry of `from` to `to` after a rename (the file keeps its identity).
void MoveBits(const std::string& from, const std::string& to);

}  // namespace vb::files
