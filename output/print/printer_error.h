#pragma once
// The message of a printout that failed.

namespace vd {

inline constexpr const char* PrinterErrorTitle = "Microsoft Windows";

// "Printer Error!" and what to try, with the exclamation icon.
void ShowPrinterError();

}  // namespace vd
