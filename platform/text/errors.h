#pragma once
// The run-time error numbers the platform raises, with their usual descriptions.

#include <string>

#include "platform/vb_error.h"

namespace vb {

enum ErrorNumber {
  ErrInvalidCall = 5,
  ErrOverflow = 6,
  ErrTypeMismatch = 13,
  ErrOutOfStackSpace = 28,
  ErrInvalidUseOfNull = 94,
  ErrBadFileName = 52,
  ErrFileNotFound = 53,
  ErrFileExists = 58,
  ErrDiskFull = 61,
  ErrTooManyFiles = 67,
  ErrDeviceUnavailable = 68,
  ErrPermissionDenied = 70,
  ErrDiskNotReady = 71,
  ErrRenameAcrossDrives = 74,
  ErrPathFileAccess = 75,
  ErrPathNotFound = 76,
  ErrInvalidFileFormat = 321,
  ErrNoSuchElement = 340,  // "Control array element '<index>' doesn't exist"
  ErrObjectLoaded = 360,
  ErrDesignTimeControl = 362,
  ErrInvalidPropertyValue = 380,
  ErrInvalidArrayIndex = 381,
  ErrReadOnlyProperty = 383,  // "'<property>' property is read-only"
  ErrFormShown = 400,
  ErrPrinter = 482,    // the printing system's printer error; a job cancelled in the print dialog
  ErrNoPrinter = 484,  // no printer to print on, or one that cannot be reached
  // The flex grid's own.
  ErrInvalidRowValue = 30009,
  ErrInvalidColumnValue = 30010,
};

std::string ErrorDescription(int number);

[[noreturn]] void Raise(int number);

// Turns a failed system call on `path` into the error a Windows program would have seen.
[[noreturn]] void RaiseFromErrno(int err, const std::string& path);

}  // namespace vb
