#pragma once
// A value that may be Null: database fields and unset list cells.

#include <cstdint>
#include <string>
#include <variant>

namespace vb {

struct Null {
  bool operator==(const Null&) const = default;
};

class Variant {
public:
  Variant() = default;  // Null
  Variant(Null) {}
  Variant(int v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(std::int64_t v) : v_(v) {}
  Variant(float v) : v_(static_cast<double>(v)) {}
  Variant(double v) : v_(v) {}
  Variant(std::string v) : v_(std::move(v)) {}
  Variant(const char* v) : v_(std::string(v)) {}

  bool IsNull() const { return std::holds_alternative<Null>(v_); }
  bool IsNumber() const { return IsInteger() || IsDouble(); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
  bool IsDouble() const { return std::holds_alternative<double>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }

  // Conversions as the program's code expects them: Null gives 0 or "", texts are read by their leading number.
  std::int64_t ToInteger() const;
  double ToDouble() const;
  std::string ToText() const;

  bool operator==(const Variant&) const = default;

private:
  std::variant<Null, std::int64_t, double, std::string> v_;
};

}  // namespace vb
