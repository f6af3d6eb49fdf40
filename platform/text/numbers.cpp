/*
 * Reads and writes Doubles by VB's text rules. ParseWhole is the strict reader behind IsNumeric,
 * CDbl and the text forms of CInt and CLng; Val is a lenient reader that takes the longest leading
 * number. Both hand the decimal text, with D exponents turned to E, to ReadCDouble and raise
 * overflow for a result that is not finite. The whole-number conversions round half to even before
 * checking range.
 */
#include "platform/text/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/c_numbers.h"
#include "platform/text/errors.h"

namespace vb {

namespace {

bool IsDigitIn(char c, int radix) {
  if (radix == 8) return c >= '0' && c <= '7';
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

unsigned DigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
}

// A radix literal's digits as VB types it: up to 16 bits it is a signed Integer, up to 32 bits a signed Long.
double RadixValue(std::string_view digits, int radix) {
  unsigned long long value = 0;
  for (char c : digits) {
    value = value * static_cast<unsigned>(radix) + DigitValue(c);
    if (value > 0xFFFFFFFFull) Raise(ErrOverflow);
  }
  // Bit patterns are reinterpreted: "&HFFFF" gives -1 and "&H8000" -32768, "&H10000" 65536 and
  // "&HFFFFFFFF" -1; a value past 32 bits raises overflow while the digits are read.
  if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
  return static_cast<double>(static_cast<std::int32_t>(value));
}

// The radix after "&H" or "&O" at s[i], or 0 when there is no such prefix.
int RadixPrefix(std::string_view s, std::size_t i) {
  if (i + 1 >= s.size() || s[i] != '&') return 0;
  char p = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
  return p == 'H' ? 16 : (p == 'O' ? 8 : 0);
}

bool IsExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

double DecimalValue(std::string text) {
  for (char& c : text) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  return ReadCDouble(text.c_str());
}

// The whole text as a number by the IsNumeric rules, or nothing.
std::optional<double> ParseWhole(std::string_view s) {
  std::size_t i = 0;
  // Only spaces count as blanks here; a tab makes the text not numeric.
  auto skipBlanks = [&] { while (i < s.size() && s[i] == ' ') ++i; };
  auto atEnd = [&] { skipBlanks(); return i == s.size(); };
  skipBlanks();
  // The radix form allows no sign: "-&H1" reads the sign, then finds no digits and is refused.
  if (int radix = RadixPrefix(s, i)) {
    std::size_t from = i += 2;
    while (i < s.size() && IsDigitIn(s[i], radix)) ++i;
    std::string_view digits = s.substr(from, i - from);
    if (digits.empty() || !atEnd()) return std::nullopt;
    return RadixValue(digits, radix);
  }
  std::string clean;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    clean += s[i++];
    skipBlanks();
  }
  bool digits = false;
  // Commas count only after a digit and are dropped: "1,,2" reads as 12, ",5" is not numeric.
  while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == ',' && digits))) {
    if (s[i] != ',') clean += s[i], digits = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    clean += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) clean += s[i++], digits = true;
  }
  // Digits on either side of the point suffice: "5." and ".5" are numeric, "." is not.
  if (!digits) return std::nullopt;
  if (i < s.size() && IsExponentMark(s[i])) {
    clean += 'E';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    std::size_t from = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) clean += s[i++];
    // An exponent mark needs digits: "1E" and "1E+" are refused.
    if (i == from) return std::nullopt;
  }
  if (!atEnd()) return std::nullopt;
  double value = DecimalValue(clean);
  // A text such as "1E400" raises overflow, which IsNumeric turns into false and CDbl passes on
  // instead of a type mismatch.
  if (!std::isfinite(value)) Raise(ErrOverflow);
  return value;
}

double RoundToEven(double value) { return std::nearbyint(value); }  // the default rounding mode ties to even

template <typename T>
T ConvertWhole(double value) {
  if (!std::isfinite(value)) Raise(ErrOverflow);
  // Range is checked after rounding: 32767.5 rounds to 32768 and overflows an Integer, while
  // -32768.5 rounds to -32768 and fits.
  double r = RoundToEven(value);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
    Raise(ErrOverflow);
  return static_cast<T>(r);
}

}  // namespace

double Val(std::string_view s) {
  std::string text;
  for (char c : s) {
    // Removing these everywhere first lets "1 2 3" read as 123.
    if (c != ' ' && c != '\t' && c != '\n') text += c;
  }
  if (int radix = RadixPrefix(text, 0)) {
    std::size_t i = 2;
    while (i < text.size() && IsDigitIn(text[i], radix)) ++i;
    // Reading stops at the first non-digit; "&H" alone reads no digits and gives 0.
    return RadixValue(std::string_view(text).substr(2, i - 2), radix);
  }
  std::size_t i = 0;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i++];
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i++];
  }
  // The mark must not be last and its exponent is kept only when digits follow, so "2E5x" gives
  // 200000 and "2E+" gives 2.
  if (i + 1 < text.size() && IsExponentMark(text[i])) {
    std::size_t j = i + 1;
    std::string exponent = "E";
    if (text[j] == '+' || text[j] == '-') exponent += text[j++];
    std::size_t from = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
    if (j > from) number += exponent;
  }
  double value = DecimalValue(number);
  if (!std::isfinite(value)) Raise(ErrOverflow);
  return value;
}

bool IsNumeric(std::string_view s) {
  try {
    return ParseWhole(s).has_value();
  } catch (const VbError&) {
    return false;  // too large for a Double
  }
}

double CDbl(std::string_view s) {
  auto value = ParseWhole(s);
  if (!value) Raise(ErrTypeMismatch);
  return *value;
}

int CInt(double value) { return ConvertWhole<std::int16_t>(value); }
int CInt(std::string_view s) { return CInt(CDbl(s)); }
long CLng(double value) { return ConvertWhole<std::int32_t>(value); }
long CLng(std::string_view s) { return CLng(CDbl(s)); }

float CSng(double value) {
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    Raise(ErrOverflow);
  return static_cast<float>(value);
}

std::string CStr(double value) {
  if (value == 0) return "0";
  std::string text = WriteCDouble(value, 15);
  // General notation keeps no trailing zeros in the fraction already; the exponent needs VB's capital and two digits.
  auto e = text.find('e');
  if (e != std::string::npos) {
    std::string mantissa = text.substr(0, e);
    std::string sign = text.substr(e + 1, 1);
    std::string digits = text.substr(e + 2);
    while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
    text = mantissa + "E" + sign + digits;
  }
  return text;
}

std::string Str(double value) {
  std::string text = CStr(value);
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  // The minus is taken off first so "-0.5" also loses its zero and becomes "-.5".
  if (text.starts_with("0.")) text.erase(0, 1);
  return (negative ? "-" : " ") + text;
}

}  // namespace vb
