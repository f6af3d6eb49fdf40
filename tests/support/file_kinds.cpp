/*
 * Makes, at a given path, each non-regular thing a reader may meet where it expects a file: a
 * FIFO, symbolic links to /dev/zero and /dev/urandom, a directory, a bound but closed Unix socket,
 * a file with every permission cleared, and a sparse file of HundredMegabytes. MakeFileOfKind
 * first clears the path, then switches on the kind; the socket and the sparse file have helpers of
 * their own. The FIFO and socket failures throw runtime_error, and the filesystem calls made
 * without an error_code throw filesystem_error. FileKindName gives gtest's PrintTo the
 * enumerator's name.
 */
#include "tests/support/file_kinds.h"

#include <fstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vb::test {

namespace fs = std::filesystem;

namespace {

// A socket file stays when its socket is closed; opening it then fails as nobody listens.
void MakeSocket(const fs::path& path) {
  // Zeroed so that sun_path still ends in a NUL after the copy below, which writes no terminator.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Bound under a short name and moved into place: a socket's path has a short limit.
  std::string bound = (fs::temp_directory_path() / "vdsock-XXXXXX").string();
  // mkstemp only reserves a unique name; its file is closed and unlinked again because bind fails
  // on a path that already exists.
  const int placeholder = ::mkstemp(bound.data());
  if (placeholder < 0) throw std::runtime_error("no name for a socket");
  ::close(placeholder);
  ::unlink(bound.c_str());
  // The check uses >= so that one byte of sun_path is left for the NUL.
  if (bound.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + bound);
  bound.copy(address.sun_path, bound.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // A successful bind leaves the socket file behind once fd is closed, with nothing listening on
  // it.
  const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  if (!made) throw std::runtime_error("cannot bind a socket at " + bound);
  std::error_code ec;
  // rename keeps the file a socket; when it fails (for example across file systems), the bound
  // file is unlinked so no short name is left.
  fs::rename(bound, path, ec);
  if (ec) {
    ::unlink(bound.c_str());
    throw std::runtime_error("cannot move a socket to " + path.string());
  }
}

void MakeSparse(const fs::path& path) {
  // The file holds one short line, then resize_file extends it to 100 << 20 = 104857600 bytes, and
  // that extension reads back as zeros.
  std::ofstream(path, std::ios::binary) << "Detroit 5\r\n";
  fs::resize_file(path, HundredMegabytes);
}

}  // namespace

const char* FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Fifo: return "Fifo";
    case FileKind::DevZero: return "DevZero";
    case FileKind::DevUrandom: return "DevUrandom";
    case FileKind::Folder: return "Folder";
    case FileKind::Socket: return "Socket";
    case FileKind::Unreadable: return "Unreadable";
    case FileKind::SparseHundredMegabytes: return "SparseHundredMegabytes";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

std::string MakeFileOfKind(FileKind kind, const fs::path& path) {
  std::error_code ec;
  // With an error_code, a missing path or a failed removal throws nothing; mkfifo, create_symlink
  // and bind then need the path to be free.
  fs::remove_all(path, ec);
  switch (kind) {
    case FileKind::Fifo:
      if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make a FIFO at " + path.string());
      break;
    case FileKind::DevZero: fs::create_symlink("/dev/zero", path); break;
    case FileKind::DevUrandom: fs::create_symlink("/dev/urandom", path); break;
    case FileKind::Folder: fs::create_directory(path); break;
    case FileKind::Socket: MakeSocket(path); break;
    case FileKind::Unreadable:
      std::ofstream(path, std::ios::binary) << "Detroit 5\r\n";
      // perms::none clears every bit, so opening fails for any user but root.
      fs::permissions(path, fs::perms::none);
      break;
    case FileKind::SparseHundredMegabytes: MakeSparse(path); break;
  }
  // Reaching here means the kind was made; each failure above leaves by an exception instead.
  return "";
}

}  // namespace vb::test
