/*
 * Maps the platform's run-time error numbers to their descriptions. Raise throws a VbError that
 * carries both. RaiseFromErrno turns a system errno into one of those numbers; a missing file is
 * told apart from a missing folder by checking the parent folder.
 */
#include "platform/text/errors.h"

#include <cerrno>
#include <sys/stat.h>

namespace vb {

std::string ErrorDescription(int number) {
  switch (number) {
    case ErrInvalidCall: return "Invalid procedure call or argument";
    case ErrOverflow: return "Overflow";
    case ErrTypeMismatch: return "Type mismatch";
    case ErrOutOfStackSpace: return "Out of stack space";
    case ErrInvalidUseOfNull: return "Invalid use of Null";
    case ErrBadFileName: return "Bad file name or number";
    case ErrFileNotFound: return "File not found";
    case ErrFileExists: return "File already exists";
    case ErrDiskFull: return "Disk full";
    case ErrTooManyFiles: return "Too many files";
    case ErrDeviceUnavailable: return "Device unavailable";
    case ErrPermissionDenied: return "Permission denied";
    case ErrDiskNotReady: return "Disk not ready";
    case ErrRenameAcrossDrives: return "Can't rename with different drive";
    case ErrPathFileAccess: return "Path/File access error";
    case ErrPathNotFound: return "Path not found";
    case ErrInvalidFileFormat: return "Invalid file format";
    case ErrObjectLoaded: return "Object already loaded";
    case ErrDesignTimeControl: return "Can't unload controls created at design time";
    case ErrInvalidPropertyValue: return "Invalid property value";
    case ErrInvalidArrayIndex: return "Invalid property array index";
    case ErrFormShown: return "Form already displayed; can't show modally";
    case ErrPrinter: return "Printer error";
    case ErrNoPrinter:
      return "Problem getting printer information from the system. Make sure the printer is set up correctly.";
    case ErrInvalidRowValue: return "Invalid Row value";
    case ErrInvalidColumnValue: return "Invalid Column value";
    // Any number not listed here gets this generic text.
    default: return "Application-defined or object-defined error";
  }
}

// Each call throws, so a caller never continues past it.
void Raise(int number) { throw VbError(number, ErrorDescription(number)); }

namespace {

bool ParentFolderExists(const std::string& path) {
  auto slash = path.find_last_of('/');
  // A path without a slash names an entry in the current folder, which is taken to exist. For "/x"
  // the parent is "/".
  if (slash == std::string::npos) return true;
  std::string parent = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st{};
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void RaiseFromErrno(int err, const std::string& path) {
  switch (err) {
    // ENOENT gives 53 when the folder exists and only the file is missing, and 76 when the folder
    // is gone. No case falls through, because Raise never returns.
    case ENOENT: Raise(ParentFolderExists(path) ? ErrFileNotFound : ErrPathNotFound);
    case ENOTDIR: Raise(ErrPathNotFound);
    case EEXIST:
    case ENOTEMPTY: Raise(ErrFileExists);
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY: Raise(ErrPermissionDenied);
    case EXDEV: Raise(ErrRenameAcrossDrives);
    case ENOSPC:
    case EDQUOT: Raise(ErrDiskFull);
    case EMFILE:
    case ENFILE: Raise(ErrTooManyFiles);
    default: Raise(ErrPathFileAccess);
  }
}

}  // namespace vb
