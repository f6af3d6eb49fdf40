/*
 * Maps ENOSPC or EDQUOT to the disk-full error; every other errno maps to error 75.
 */
#include "platform/spreadsheet/package_write_error.h"

#include <cerrno>

#include "platform/text/errors.h"

namespace vb::sheet {

void RaisePackageWriteError(int err) {
  if (err == ENOSPC || err == EDQUOT) Raise(ErrDiskFull);
  Raise(ErrPathFileAccess);
}

}  // namespace vb::sheet
