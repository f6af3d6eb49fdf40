#include "platform/files/durable_replace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/files/attribute_store.h"
#include "platform/files/path_parts.h"
#include "platform/text/errors.h"

namespace vb {

namespace {

files::DiskStepHook& Hook() {
  static files::DiskStepHook hook;
  return hook;
}

// The hook's answer, else the step's own: 0 when it went.
template <class Step>
int Run(files::DiskStep step, const std::string& path, const std::string& renamedTo, Step run) {
  if (Hook()) {
    if (const int err = Hook()(step, path, renamedTo)) return err;
  }
  return run() == 0 ? 0 : errno;
}

int FsyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return -1;
  int rc;
  while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
  }
  const int err = errno;
  ::close(fd);
  errno = err;
  return rc;
}

void RenameOnto(const std::string& from, const std::string& to) {
  if (const int err = Run(files::DiskStep::Rename, from, to, [&] { return std::rename(from.c_str(), to.c_str()); }))
    RaiseFromErrno(err, to);
}

}  // namespace

void SyncFile(std::string_view path) {
  const std::string p = files::CleanPath(path);
  if (const int err = Run(files::DiskStep::SyncFile, p, "", [&] { return FsyncPath(p, 0); })) RaiseFromErrno(err, p);
}

// A file system that cannot sync a folder keeps its entries as it keeps them; that is no failure here.
void SyncFolder(std::string_view folder) {
  const std::string p = files::CleanPath(folder);
  const int err = Run(files::DiskStep::SyncFolder, p, "", [&] { return FsyncPath(p, O_DIRECTORY); });
  if (err != 0 && err != EINVAL && err != ENOTSUP) RaiseFromErrno(err, p);
}

// The attributes follow the rename once the folder holds it: their store is put in place the same way, and a kill
// before they follow leaves the old file's entry, which names another file and so is never taken for this one's.
void PutInPlace(std::string_view written, std::string_view path) {
  const std::string from = files::CleanPath(written);
  const std::string to = files::CleanPath(path);
  SyncFile(from);
  RenameOnto(from, to);
  try {
    SyncFolder(files::SplitPath(to).folder);
  } catch (const VbError&) {
    files::MoveBits(from, to);
    throw;
  }
  files::MoveBits(from, to);
}

}  // namespace vb

namespace vb::files {

void PutOwnFileInPlace(std::string_view written, std::string_view path) {
  const std::string from = CleanPath(written);
  const std::string to = CleanPath(path);
  SyncFile(from);
  RenameOnto(from, to);
  SyncFolder(SplitPath(to).folder);
}

void SetDiskStepHook(DiskStepHook hook) { Hook() = std::move(hook); }

}  // namespace vb::files
