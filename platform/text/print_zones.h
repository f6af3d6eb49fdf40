#pragma once
// Lines of text files laid out in print zones, as the Print statement lays out the items it is given one by one.

#include <string>
#include <string_view>

namespace vb {

inline constexpr long PrintZoneWidth = 14;

// The line with blanks added up to the smallest multiple of the zone width greater than its length in
// characters: an empty line goes on in column 15, a line of 14 characters in column 29.
std::string ToNextZone(std::string_view line);

}  // namespace vb
