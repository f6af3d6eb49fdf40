#pragma once
// What a real machine can hand a reader where it expects a file: a pipe nobody writes to, links to the endless
// devices, a folder, a socket, a file its reader may not open, a huge sparse file.

#include <filesystem>
#include <ostream>
#include <string>

namespace vb::test {

enum class FileKind { Fifo, DevZero, DevUrandom, Folder, Socket, Unreadable, SparseHundredMegabytes };

inline constexpr FileKind AllFileKinds[] = {FileKind::Fifo,   FileKind::DevZero,    FileKind::DevUrandom,
                                            FileKind::Folder, FileKind::Socket,     FileKind::Unreadable,
                                            FileKind::SparseHundredMegabytes};

inline constexpr long long HundredMegabytes = 100LL << 20;

const char* FileKindName(FileKind kind);
inline void PrintTo(FileKind kind, std::ostream* out) { *out << FileKindName(kind); }

// Makes one at the path, replacing what is there; its folder must exist. Returns why the kind cannot be made
// here, or "" when it was made. A file without read permission still opens for root: read it within
// RunAsUnprivilegedUser (unprivileged_run.h).
std::string MakeFileOfKind(FileKind kind, const std::filesystem::path& path);

}  // namespace vb::test
