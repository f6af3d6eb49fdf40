/*
 * Implements VB's whole-file statements over POSIX calls, raising VB error numbers. Hidden and
 * system bits come from the attribute store and read-only from the owner's write bit, so deleting,
 * copying and existence tests consult the store before they act. Deleting, renaming, copying and
 * removing a folder update the store only after the system call succeeds. A copy is written to a
 * work file beside the target and then put in its place, never written over the target directly.
 */
#include "platform/files/file_ops.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/attribute_store.h"
#include "platform/files/durable_replace.h"
#include "platform/files/folder_listing.h"
#include "platform/files/path_parts.h"
#include "platform/files/work_file.h"
#include "platform/text/errors.h"
#include "platform/text/file_bytes.h"

namespace vb {

namespace {

bool StatPath(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

// A folder where a file is wanted raises 53, as if nothing were there.
struct stat StatFileOrRaise(const std::string& path) {
  struct stat st{};
  if (!StatPath(path, st)) RaiseFromErrno(errno, path);
  if (S_ISDIR(st.st_mode)) Raise(ErrFileNotFound);
  return st;
}

bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// Reads are retried on EINTR and a short write continues from where it stopped, so every byte read
// is written; end of file returns.
void CopyBytes(int from, int to, const std::string& path) {
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(from, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseFromErrno(errno, path);
    if (n == 0) return;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(to, buf + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) RaiseFromErrno(errno, path);
      done += w;
    }
  }
}

// Written beside the target and put in its place, so the target is never half a file, not even after a power loss.
void CopyInto(const std::string& source, const struct stat& sourceStat, const std::string& target) {
  int in = OpenFileToRead(source);
  // Closes the source on every way out, including a raise from the copy loop.
  std::unique_ptr<int, void (*)(int*)> closeIn(&in, [](int* fd) { ::close(*fd); });
  WorkFile work(target);
  const int out = work.Open();
  CopyBytes(in, out, target);
  // Times and permission bits go on the work file before it is put in place, so the target never
  // appears with the work file's own.
  struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
  ::futimens(out, times);
  ::fchmod(out, sourceStat.st_mode & 07777);
  work.PutInPlace();
}

// The copy keeps the source's attributes and gets the archive bit.
void CopyWithBits(const std::string& from, const struct stat& st, const std::string& to) {
  // The source's bits are read before copying; the copy is a new file with its own inode, so it is
  // stat'd again once in place and the bits are recorded under its identity.
  int bits = files::BitsOf(from, st) | vbArchive;
  CopyInto(from, st, to);
  struct stat copied{};
  if (StatPath(to, copied)) files::SetBits(to, copied, bits);
}

void DeleteOne(const std::string& path) {
  struct stat st{};
  if (!StatPath(path, st) || S_ISDIR(st.st_mode)) Raise(ErrFileNotFound);
  // Hidden and system files are refused as missing (53) rather than as protected, and this test
  // comes before read-only, so such a file is never reported as 75.
  if (files::BitsOf(path, st) & (vbHidden | vbSystem)) Raise(ErrFileNotFound);
  if (IsReadOnly(st)) Raise(ErrPathFileAccess);
  if (::unlink(path.c_str()) != 0) RaiseFromErrno(errno, path);
  // The store is touched only once the file is gone, so a failed unlink keeps its bits.
  files::ForgetBits(path);
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE makes the check and the rename one step; the fallback below runs only when
  // the kernel or file system rejects the flag.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat st{};
  // lstat is used, so a symbolic link at `to`, even a broken one, counts as a taken name and gives
  // EEXIST.
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// True when the folder holds nothing but our own attribute store.
bool OnlyOwnFilesIn(const std::string& folder) {
  // A folder that cannot be opened does not count as holding only own files, so rmdir is left to
  // report why.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return false;
  while (const dirent* e = ::readdir(dir.get())) {
    std::string name = e->d_name;
    if (name != "." && name != ".." && name != files::kAttributeStoreName) return false;
  }
  return true;
}

}  // namespace

bool FileExists(std::string_view path, int attributes) {
  std::string p = files::CleanPath(path);
  struct stat st{};
  if (!StatPath(p, st) || S_ISDIR(st.st_mode) || files::IsOwnFile(files::SplitPath(p).name)) return false;
  int bits = files::BitsOf(p, st);
  // With the default attributes a hidden file exists; FileExists(p, vbNormal) on a file whose bits
  // are 34 returns false.
  if ((bits & vbHidden) && !(attributes & vbHidden)) return false;
  return !(bits & vbSystem) || (attributes & vbSystem);
}

bool FolderExists(std::string_view path) {
  struct stat st{};
  return StatPath(files::CleanPath(path), st) && S_ISDIR(st.st_mode);
}

void FileCopy(std::string_view source, std::string_view destination) {
  std::string from = files::CleanPath(source);
  std::string to = files::CleanPath(destination);
  struct stat st = StatFileOrRaise(from);
  struct stat target{};
  if (StatPath(to, target)) {
    bool hidden = (files::BitsOf(to, target) & vbHidden) != 0;  // Windows refuses to copy over a hidden file too
    if (S_ISDIR(target.st_mode) || IsReadOnly(target) || hidden) Raise(ErrPathFileAccess);
    // The same file under two names, found by device and inode, raises ErrPermissionDenied instead
    // of being copied onto itself.
    if (target.st_dev == st.st_dev && target.st_ino == st.st_ino) Raise(ErrPermissionDenied);
  } else if (!FolderExists(files::SplitPath(to).folder)) {
    Raise(ErrPathNotFound);
  }
  CopyWithBits(from, st, to);
}

void CopyOver(std::string_view source, std::string_view destination) {
  const std::string from = files::CleanPath(source);
  // The target checks of FileCopy are skipped here.
  CopyWithBits(from, StatFileOrRaise(from), files::CleanPath(destination));
}

void Kill(std::string_view pathOrPattern) {
  std::string p = files::CleanPath(pathOrPattern);
  auto [folder, name] = files::SplitPath(p);
  if (!HasWildcards(name)) {
    // Without wildcards, a missing folder gives 76 before the file's own 53.
    if (!FolderExists(folder)) Raise(ErrPathNotFound);
    DeleteOne(p);
    return;
  }
  // vbNormal leaves out folders and hidden and system files, so only files that DeleteOne accepts
  // are listed; a raise stops the loop, and files already deleted stay deleted.
  auto names = ListFiles(folder, name, vbNormal);
  if (names.empty()) Raise(ErrFileNotFound);
  for (const auto& n : names) DeleteOne(folder + "/" + n);
}

void Name(std::string_view oldPath, std::string_view newPath) {
  std::string from = files::CleanPath(oldPath);
  std::string to = files::CleanPath(newPath);
  struct stat st{};
  // The source is checked first, so a missing one raises from its own errno and not from the
  // rename.
  if (!StatPath(from, st)) RaiseFromErrno(errno, from);
  if (!FolderExists(files::SplitPath(to).folder)) Raise(ErrPathNotFound);
  if (!RenameWithoutReplacing(from, to)) RaiseFromErrno(errno, to);
  // The bits follow only after the rename has succeeded.
  files::MoveBits(from, to);
}

void MkDir(std::string_view path) {
  std::string p = files::CleanPath(path);
  if (::mkdir(p.c_str(), 0777) == 0) return;
  if (errno == EEXIST) Raise(ErrPathFileAccess);
  RaiseFromErrno(errno, p);
}

void ChDir(std::string_view path) {
  std::string p = files::CleanPath(path);
  if (::chdir(p.c_str()) == 0) return;
  if (errno == ENOENT || errno == ENOTDIR) Raise(ErrPathNotFound);
  RaiseFromErrno(errno, p);
}

void MkDirs(std::string_view path) {
  std::string p = files::CleanPath(path);
  // Each prefix ending before a '/' is made in turn, then the whole path: "a/b/c" makes "a",
  // "a/b", "a/b/c". Starting at 1 skips the root of an absolute path.
  for (std::size_t i = 1; i <= p.size(); ++i) {
    if (i < p.size() && p[i] != '/') continue;
    std::string part = p.substr(0, i);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) RaiseFromErrno(errno, part);
  }
  // EEXIST is accepted for every part, so a plain file standing at the path is caught here as 75.
  if (!FolderExists(p)) Raise(ErrPathFileAccess);
}

void RmDir(std::string_view path) {
  std::string p = files::CleanPath(path);
  if (!FolderExists(p)) Raise(ErrPathNotFound);
  // The attribute store alone would keep rmdir from succeeding, so it is removed first when
  // nothing else is in the folder.
  if (OnlyOwnFilesIn(p)) ::unlink((p + "/" + files::kAttributeStoreName).c_str());
  if (::rmdir(p.c_str()) == 0) {
    // Drops the folder's own entry in its parent's store.
    files::ForgetBits(p);
    return;
  }
  if (errno == ENOTEMPTY || errno == EEXIST) Raise(ErrPathFileAccess);
  RaiseFromErrno(errno, p);
}

std::int64_t FileLen(std::string_view path) {
  std::string p = files::CleanPath(path);
  return static_cast<std::int64_t>(StatFileOrRaise(p).st_size);
}

DateTime FileDateTime(std::string_view path) {
  std::string p = files::CleanPath(path);
  struct stat st{};
  // Unlike FileLen, a folder is accepted here; the modification time is given in local time.
  if (!StatPath(p, st)) RaiseFromErrno(errno, p);
  std::tm tm{};
  localtime_r(&st.st_mtim.tv_sec, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace vb
