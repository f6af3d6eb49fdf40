#include "platform/text/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/errors.h"
#include "platform/text/path_text.h"

namespace vb {

std::string ReadBinaryFile(std::string_view path, std::size_t limit) {
  std::string p = NativePath(path);
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseFromErrno(errno, p);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    Raise(ErrPathFileAccess);
  }
  // Read straight into room for the whole file: a season file is megabytes, and every buffer it grew through
  // would be fresh memory, touched page by page.
  std::string bytes(std::min(static_cast<std::size_t>(st.st_size) + 1, limit), '\0');
  std::size_t size = 0;
  while (size < limit) {
    if (size == bytes.size()) bytes.resize(std::min(2 * bytes.size(), limit));  // the file grew meanwhile
    ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      RaiseFromErrno(err, p);
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(size);
  return bytes;
}

namespace {

// Read-only is the missing owner write bit; checked here because root writes through it.
void Store(std::string_view path, std::string_view bytes, int mode) {
  std::string p = NativePath(path);
  struct stat st{};
  if (::stat(p.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0)) Raise(ErrPathFileAccess);
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0666);
  if (fd < 0) RaiseFromErrno(errno, p);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      RaiseFromErrno(err, p);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) RaiseFromErrno(errno, p);
}

}  // namespace

void WriteBinaryFile(std::string_view path, std::string_view bytes) { Store(path, bytes, O_TRUNC); }

void AppendBinaryFile(std::string_view path, std::string_view bytes) { Store(path, bytes, O_APPEND); }

}  // namespace vb

