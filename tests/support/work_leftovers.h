#pragma once
// What a crash, another program or a hostile user may leave at the name a file is made under, and a time bound for
// the make that meets it: a make that waits on a FIFO there past the bound is let go, so its test fails, not hangs.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace vb::test {

enum class Leftover { Fifo, Folder, LinkToAFile, LinkToDevZero, DanglingLink, Socket, File };

inline constexpr Leftover AllLeftovers[] = {Leftover::Fifo,         Leftover::Folder, Leftover::LinkToAFile,
                                            Leftover::LinkToDevZero, Leftover::DanglingLink, Leftover::Socket,
                                            Leftover::File};

const char* LeftoverName(Leftover kind);
inline void PrintTo(Leftover kind, std::ostream* out) { *out << LeftoverName(kind); }

// Makes one at `path`, and its folder when missing. A folder holds a file and a folder of its own; a link to a file names `outside`, which gets
// OutsideBytes and must keep them.
void PutLeftover(Leftover kind, const std::filesystem::path& path, const std::filesystem::path& outside);
inline constexpr const char* OutsideBytes = "not the program's";

// Runs `make` within a time bound over the FIFO at `workName`; false when it had to be let go.
bool EndsInTime(const std::filesystem::path& workName, const std::function<void()>& make);

}  // namespace vb::test
