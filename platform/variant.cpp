#include "platform/variant.h"

#include <cmath>

#include "platform/c_numbers.h"

namespace vb {

std::int64_t Variant::ToInteger() const {
  if (IsInteger()) return std::get<std::int64_t>(v_);
  // Half to even, as CInt and the recordsets round (the default rounding mode).
  if (IsDouble()) return static_cast<std::int64_t>(std::llrint(std::get<double>(v_)));
  if (IsText()) return static_cast<std::int64_t>(std::llrint(ReadCDouble(std::get<std::string>(v_).c_str())));
  return 0;
}

double Variant::ToDouble() const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(v_));
  if (IsDouble()) return std::get<double>(v_);
  if (IsText()) return ReadCDouble(std::get<std::string>(v_).c_str());
  return 0.0;
}

std::string Variant::ToText() const {
  if (IsInteger()) return std::to_string(std::get<std::int64_t>(v_));
  if (IsDouble()) return WriteCDouble(std::get<double>(v_), 7);  // a Single shows at most seven significant digits
  if (IsText()) return std::get<std::string>(v_);
  return "";
}

}  // namespace vb
