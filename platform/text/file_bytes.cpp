#include "platform/text/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/errors.h"
#include "platform/text/path_text.h"

namespace vb {

NotPlainFileError::NotPlainFileError(bool folder)
    : VbError(ErrPathFileAccess, folder ? "Is a folder" : "Is not a plain file") {}

namespace {

int OpenRegularFile(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // A socket nobody listens on, or a device without its driver, refuses the open itself.
  if (fd < 0 && (errno == ENXIO || errno == ENODEV)) throw NotPlainFileError(false);
  if (fd < 0) RaiseFromErrno(errno, path);
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    RaiseFromErrno(err, path);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw NotPlainFileError(S_ISDIR(st.st_mode));
  }
  return fd;
}

class OpenFile {
public:
  explicit OpenFile(const std::string& path) : path_(path), fd_(OpenRegularFile(path, st_)) {}
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::size_t ToldSize() const { return static_cast<std::size_t>(st_.st_size); }

  // Read straight into room for the size the file tells: a season file is megabytes, and every buffer it grew
  // through would be fresh memory, touched page by page.
  std::string Read(std::size_t limit) const {
    std::string bytes(std::min(ToldSize() + 1, limit), '\0');
    std::size_t size = 0;
    while (size < limit) {
      if (size == bytes.size()) bytes.resize(std::min(2 * bytes.size(), limit));  // the file grew meanwhile
      const ssize_t n = ::read(fd_, bytes.data() + size, bytes.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) RaiseFromErrno(errno, path_);
      if (n == 0) break;
      size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return bytes;
  }

private:
  std::string path_;
  struct stat st_{};
  int fd_;
};

}  // namespace

int OpenFileToRead(const std::string& nativePath) {
  struct stat st{};
  return OpenRegularFile(nativePath, st);
}

std::string ReadBinaryFile(std::string_view path, std::size_t limit) { return OpenFile(NativePath(path)).Read(limit); }

BoundedFile ReadFileWithin(std::string_view path, std::size_t bound) {
  const OpenFile file(NativePath(path));
  const auto told = static_cast<std::int64_t>(file.ToldSize());
  if (file.ToldSize() > bound) return {"", told, true};
  std::string bytes = file.Read(bound == std::string::npos ? bound : bound + 1);
  const auto read = static_cast<std::int64_t>(bytes.size());
  if (bytes.size() > bound) return {"", std::max(told, read), true};
  return {std::move(bytes), read, false};
}

namespace {

// Read-only is the missing owner write bit; checked here because root writes through it. As a read, the open does
// not wait and only a regular file is written: a pipe without a reader is refused at once.
void Store(std::string_view path, std::string_view bytes, int mode) {
  std::string p = NativePath(path);
  struct stat st{};
  if (::stat(p.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0)) Raise(ErrPathFileAccess);
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | mode, 0666);
  if (fd < 0 && (errno == ENXIO || errno == ENODEV)) throw NotPlainFileError(false);
  if (fd < 0) RaiseFromErrno(errno, p);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw NotPlainFileError(false);
  }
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

