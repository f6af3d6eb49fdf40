#pragma once
// Numbers as text with a point before the decimals, whatever locale the user runs: the form that files, SQL and
// the platform's own conversions read and write.

#include <string>

namespace vb {

// strtod in the C locale: blanks skipped, then the longest number; *end (when given) points after it.
double ReadCDouble(const char* text, char** end = nullptr);
// printf's "%.<digits>g" in the C locale: general notation with that many significant digits.
std::string WriteCDouble(double value, int digits);

}  // namespace vb
