#pragma once
// The general sort order of texts compared ignoring case: letters with accents sort with their base letters, the
// case of no letter counts, and an accent decides only between texts that are otherwise the same.

#include <string_view>

namespace vb {

// -1, 0 or 1. Equal means equal but for the case of letters ("JÖRG" and "Jörg", not "Jorg").
int CompareText(std::string_view a, std::string_view b);

}  // namespace vb
