#include "platform/variant.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace vb {

std::int64_t Variant::ToInteger() const {
  if (IsInteger()) return std::get<std::int64_t>(v_);
  if (IsDouble()) return static_cast<std::int64_t>(std::llround(std::get<double>(v_)));
  if (IsText()) return static_cast<std::int64_t>(std::llround(std::strtod(std::get<std::string>(v_).c_str(), nullptr)));
  return 0;
}

double Variant::ToDouble() const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(v_));
  if (IsDouble()) return std::get<double>(v_);
  if (IsText()) return std::strtod(std::get<std::string>(v_).c_str(), nullptr);
  return 0.0;
}

std::string Variant::ToText() const {
  if (IsInteger()) return std::to_string(std::get<std::int64_t>(v_));
  if (IsDouble()) {
    std::ostringstream s;
    s.precision(7);  // a Single shows at most seven significant digits
    s << std::get<double>(v_);
    return s.str();
  }
  if (IsText()) return std::get<std::string>(v_);
  return "";
}

}  // namespace vb
