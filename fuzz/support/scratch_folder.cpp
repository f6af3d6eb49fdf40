/*
 * Gives the process one scratch folder, made on first use under /dev/shm when that is a writable
 * directory and otherwise under the temp folder, and removed with its files when the function's
 * static is destroyed at exit; ScratchFile and WriteScratchFile name and replace files inside it.
 */
#include "fuzz/support/scratch_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/support/oracle.h"

namespace vd::fuzz {

namespace {

std::filesystem::path Base() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
  return std::filesystem::temp_directory_path();
}

struct Folder {
  Folder() {
    std::string pattern = (Base() / "vandreth-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's within the buffer itself, so the folder's real name is read back
    // from pattern.
    if (!::mkdtemp(pattern.data())) Broken("a scratch folder can be made");
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

}  // namespace

const std::string& ScratchFolder() {
  static const Folder folder;
  return folder.path;
}

std::string ScratchFile(const std::string& name) { return ScratchFolder() + "/" + name; }

std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
  const std::string path = ScratchFile(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Tested after close, so a failure while flushing the last bytes is caught as well.
  if (!out) Broken("a scratch file can be written");
  return path;
}

}  // namespace vd::fuzz
