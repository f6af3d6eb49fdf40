/*
 * Makes files by writing them under a sibling work name and then moving the finished file onto the
 * target. WorkNameFor derives the work name, and the constructor clears it with ClearLeftover.
 * Open creates the file exclusively on first use. PutInPlace or PutOwnFileInPlace closes it and
 * hands it to the placing routines, after which placed_ stops the destructor from removing it.
 * Without placement, the destructor unlinks the work name and calls files::ForgetBits for it.
 */
#include "platform/files/work_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/files/attribute_store.h"
#include "platform/files/attributes.h"
#include "platform/files/durable_replace.h"
#include "platform/files/file_ops.h"
#include "platform/files/path_parts.h"
#include "platform/text/errors.h"

namespace vb {

std::string WorkNameFor(std::string_view path) {
  const files::PathParts parts = files::SplitPath(files::CleanPath(path));
  // The work file sits in the target's own folder, so the later rename stays within one
  // filesystem: "/d/a.txt" gives "/d/" + kOwnFilePrefix + "a.txt.new".
  return parts.folder + "/" + files::kOwnFilePrefix + parts.name + ".new";
}

// A folder is the one kind whose removal must look inside; its links are removed, never followed.
void ClearLeftover(std::string_view path) {
  const std::string p = files::CleanPath(path);
  struct stat st{};
  if (::lstat(p.c_str(), &st) != 0) {
    // Nothing at the path counts as success; any other lstat error is raised with the path.
    if (errno == ENOENT) return;
    RaiseFromErrno(errno, p);
  }
  if (S_ISDIR(st.st_mode)) {
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, so it reaches RaiseFromErrno
    // like the other errors.
    std::filesystem::remove_all(p, ec);
    if (ec) RaiseFromErrno(ec.value(), p);
  } else if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
    RaiseFromErrno(errno, p);
  }
  // ForgetBits runs only after a successful removal, because every failure above raises first.
  files::ForgetBits(p);
}

int OpenNewFile(std::string_view path, mode_t mode) {
  const std::string p = files::CleanPath(path);
  // O_EXCL with O_CREAT refuses any existing entry, and O_NOFOLLOW refuses a link. O_NONBLOCK
  // keeps the open from waiting on something such as a pipe.
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) RaiseFromErrno(errno, p);
  return fd;
}

WorkFile::WorkFile(std::string_view path) : path_(files::CleanPath(path)), work_(WorkNameFor(path_)) {
  // path_ is declared before work_, so it is initialised first and WorkNameFor sees the cleaned
  // path.
  ClearLeftover(work_);
}

WorkFile::~WorkFile() {
  if (fd_ >= 0) ::close(fd_);
  // A placed file has already taken the target's name, so nothing is left to remove.
  if (placed_) return;
  ::unlink(work_.c_str());
  // A destructor must not throw, so a failure here is swallowed.
  try {
    files::ForgetBits(work_);
  } catch (...) {
    // an entry for a name that is gone names no file
  }
}

int WorkFile::Open(mode_t mode) {
  // The file is created only once; later calls return the same descriptor and ignore mode.
  if (fd_ < 0) fd_ = OpenNewFile(work_, mode);
  return fd_;
}

void WorkFile::Write(std::string_view bytes) {
  const int fd = Open();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write interrupted by a signal is retried. A partial write advances done, and the loop
    // writes the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFromErrno(errno, work_);
    done += static_cast<std::size_t>(n);
  }
}

void WorkFile::Close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  // fd_ is cleared before the close, so a failing close is not repeated by the destructor on the
  // same descriptor.
  fd_ = -1;
  if (::close(fd) != 0) RaiseFromErrno(errno, work_);
}

void WorkFile::PutInPlace() {
  Close();
  vb::PutInPlace(work_, path_);
  // placed_ is set only after the move returns; if the move throws, the destructor still removes
  // the work file.
  placed_ = true;
}

void WorkFile::PutOwnFileInPlace() {
  Close();
  files::PutOwnFileInPlace(work_, path_);
  placed_ = true;
}

void WriteFileThrough(std::string_view path, std::string_view bytes) {
  WorkFile file(path);
  file.Write(bytes);
  file.PutInPlace();
}

void WriteFileOver(std::string_view path, std::string_view bytes) {
  // The read-only check comes first, so a read-only target is refused before any work file is
  // made.
  if (FileExists(path) && (GetAttr(path) & vbReadOnly)) Raise(ErrPathFileAccess);
  WriteFileThrough(path, bytes);
}

}  // namespace vb
