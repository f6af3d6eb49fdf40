#pragma once
// A folder of the fuzzing process for the readers that read files: in memory (/dev/shm) where the system has it,
// so that writing a file for every input costs no disk; removed with its files when the process ends.

#include <string>

namespace vd::fuzz {

// The folder, made at the first call.
const std::string& ScratchFolder();
// The path of a file in it.
std::string ScratchFile(const std::string& name);
// Writes the bytes as the file, replacing it; the path is returned.
std::string WriteScratchFile(const std::string& name, const std::string& bytes);

}  // namespace vd::fuzz
