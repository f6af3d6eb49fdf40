#pragma once
// Format of a number by a pattern: "0", "00", "0.0", "0.00", "#,##0", "#.##", "0%", sections split by ";".

#include <string>
#include <string_view>

namespace vb {

// Rounds half away from zero as VB's Format does; an empty pattern gives CStr. Also the named patterns
// "General Number", "Fixed", "Standard" and "Percent".
std::string Format(double value, std::string_view pattern = {});

}  // namespace vb
