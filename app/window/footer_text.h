#pragma once
// The product notice that ends every printout, report file, games list, workbook and the season statistics list.

#include <string>
#include <string_view>

namespace vd {

inline constexpr std::string_view FooterText = "Kept with Vandreth - the office pool organiser";

// The notice as the season statistics list holds it: 8 blanks before and 9 after; that line marks the list's end.
// Built in place: GCC 12 takes the sum of three temporaries for an overflow (-Warray-bounds).
inline std::string StatsListFooterLine() {
  std::string line(8, ' ');
  line += FooterText;
  line.append(9, ' ');
  return line;
}

}  // namespace vd
