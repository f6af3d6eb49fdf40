#include "platform/c_numbers.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace vb {

// Reading keeps strtod (in its locale-taking form): from_chars cannot tell a number too large from one too small.
double ReadCDouble(const char* text, char** end) {
  static const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  return ::strtod_l(text, end, c);
}

std::string WriteCDouble(double value, int digits) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, result.ptr);
}

}  // namespace vb
