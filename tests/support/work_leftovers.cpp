/*
 * Builds each kind of leftover at a given path after clearing whatever is there, and runs a make
 * under a FIFO watchdog that lets it go after 5 s.
 */
#include "tests/support/work_leftovers.h"

#include <fstream>

#include "tests/support/fifo_watchdog.h"
#include "tests/support/file_kinds.h"

namespace vb::test {

namespace fs = std::filesystem;

const char* LeftoverName(Leftover kind) {
  switch (kind) {
    case Leftover::Fifo: return "Fifo";
    case Leftover::Folder: return "Folder";
    case Leftover::LinkToAFile: return "LinkToAFile";
    case Leftover::LinkToDevZero: return "LinkToDevZero";
    case Leftover::DanglingLink: return "DanglingLink";
    case Leftover::Socket: return "Socket";
    case Leftover::File: return "File";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

void PutLeftover(Leftover kind, const fs::path& path, const fs::path& outside) {
  std::error_code ec;
  // Errors are ignored, so a missing path is no failure; a link is removed itself, not what it
  // names.
  fs::remove_all(path, ec);
  fs::create_directories(path.parent_path());
  switch (kind) {
    case Leftover::Fifo: MakeFileOfKind(FileKind::Fifo, path); break;
    case Leftover::Folder:
      fs::create_directories(path / "inner");
      std::ofstream(path / "half.bin", std::ios::binary) << "half";
      break;
    case Leftover::LinkToAFile:
      std::ofstream(outside, std::ios::binary) << OutsideBytes;
      fs::create_symlink(outside, path);
      break;
    case Leftover::LinkToDevZero: MakeFileOfKind(FileKind::DevZero, path); break;
    // Names a sibling of outside that this code never creates.
    case Leftover::DanglingLink: fs::create_symlink(outside.parent_path() / "nothing here", path); break;
    case Leftover::Socket: MakeFileOfKind(FileKind::Socket, path); break;
    case Leftover::File: std::ofstream(path, std::ios::binary) << "half a file"; break;
  }
}

bool EndsInTime(const fs::path& workName, const std::function<void()>& make) {
  FifoWatchdog watchdog(workName.string(), std::chrono::seconds(5));
  // The watchdog starts before make, so the bound covers all of it.
  make();
  return !watchdog.Stop();
}

}  // namespace vb::test
