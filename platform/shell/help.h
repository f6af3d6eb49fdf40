#pragma once
// Help: the help file opened in the program registered for it. There is no WinHelp, so a context opens the file.

#include <string_view>

namespace vb {

// Silent on every failure (no file, no opener). The context number is accepted for the callers' sake only.
void ShowHelp(std::string_view helpFile, long context = 0) noexcept;

}  // namespace vb
