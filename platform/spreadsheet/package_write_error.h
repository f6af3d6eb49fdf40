#pragma once
// What a failed write of a workbook package says: the libraries that write it report failure without a cause, so the
// system's error of the moment tells a full disk (61) from every other failure (75).

namespace vb::sheet {

// `err` is the errno seen just after the failing call.
[[noreturn]] void RaisePackageWriteError(int err);

}  // namespace vb::sheet
