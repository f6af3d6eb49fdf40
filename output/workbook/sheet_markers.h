#pragma once
// The texts by which the workbook macro knows a sheet of ours, and the password its sheet is protected with.

#include <string>
#include <string_view>

namespace vd {

// Written into the macro as literals, so neither holds a double quote.
inline constexpr std::string_view MakerMarker = "Vandreth Pool Sheet";
inline constexpr std::string_view ProductMarker = "Vandreth Week Book";

inline constexpr int ProtectionPasswordLength = 10;

// Ten non-printing characters built from the configured seed; never a NUL, CR, LF or double quote, so every
// protection statement of the macro stays one literal on one line.
std::string ProtectionPassword();
std::string ProtectionPasswordFrom(const std::string& seed);

}  // namespace vd
