#pragma once
// The product's name: the main window's caption and the title of every message box.

namespace vd {

inline constexpr const char* ProductTitle = "Vandreth";

}  // namespace vd
