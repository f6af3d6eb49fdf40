#pragma once
// The tie-breaker guess of a picks text: the first pair of square brackets, else parentheses, that holds nothing but
// digits.

#include <optional>
#include <string>

namespace vb {
class PicksTextBuffer;
}

namespace vd {

// The guess as the grid shows it: the number without leading zeros, cut to its first 3 characters above 999;
// nothing when no pair holds 1 to 10 digits alone (blanks around them allowed). Square brackets are preferred at
// every step; each next pair is looked for after the previous closing one.
std::optional<std::string> FindGuess(vb::PicksTextBuffer& text);

}  // namespace vd
