/*
 * Formats a Double by a VB-style pattern: the pattern splits on unquoted semicolons into sections,
 * the value's sign picks one, and its characters become literal and placeholder pieces. Analyse
 * reads the digit counts from the placeholders, the value is rounded from its shortest decimal
 * text, and the digits are written back into the pieces in order.
 */
#include "platform/text/number_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/numbers.h"
#include "platform/text/search.h"

namespace vb {

namespace {

// What a pattern section asks of the number.
struct Layout {
  int minIntegerDigits = 0;
  // Position of the last '0' after the point: with "0.0#" it is 1 while maxDecimals is 2, so 2.5
  // shows as "2.5" and 2.25 as "2.25".
  int requiredDecimals = 0;
  int maxDecimals = 0;
  bool grouping = false;
  bool percent = false;
};

// A section split into its pieces: literal text, or a placeholder character ('0', '#', '.', ',').
struct Piece {
  bool placeholder;
  std::string text;
};

std::vector<std::string> SplitSections(std::string_view pattern) {
  std::vector<std::string> sections(1);
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // A quote toggles quoted mode and is itself kept, for Tokenize to read the literal; a
    // backslash pair is copied whole so an escaped semicolon stays in its section.
    if (c == '"') quoted = !quoted;
    if (c == '\\' && i + 1 < pattern.size()) {
      sections.back() += pattern.substr(i, 2);
      ++i;
    } else if (c == ';' && !quoted) {
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

std::vector<Piece> Tokenize(std::string_view section) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '"') {
      std::size_t end = section.find('"', i + 1);
      if (end == std::string_view::npos) end = section.size();
      pieces.push_back({false, std::string(section.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '\\' && i + 1 < section.size()) {
      pieces.push_back({false, std::string(1, section[++i])});
    } else if (c == '0' || c == '#' || c == '.' || c == ',') {
      pieces.push_back({true, std::string(1, c)});
    } else {
      pieces.push_back({false, std::string(1, c)});
    }
  }
  return pieces;
}

Layout Analyse(const std::vector<Piece>& pieces) {
  Layout layout;
  bool afterPoint = false;
  for (const auto& p : pieces) {
    if (!p.placeholder) {
      if (p.text == "%") layout.percent = true;
      continue;
    }
    char c = p.text[0];
    if (c == '.') afterPoint = true;
    else if (c == ',' && !afterPoint) layout.grouping = true;
    else if (afterPoint && (c == '0' || c == '#')) {
      // Each '0' or '#' after the point allows one more decimal; a '0' also makes every decimal up
      // to it required.
      ++layout.maxDecimals;
      if (c == '0') layout.requiredDecimals = layout.maxDecimals;
    } else if (c == '0') ++layout.minIntegerDigits;
  }
  return layout;
}

// The digits of |value| rounded half away from zero to `decimals` places, from its shortest exact decimal text.
void RoundedDigits(double value, int decimals, std::string& integer, std::string& fraction) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, res.ptr);
  auto point = text.find('.');
  integer = text.substr(0, point);
  fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Only the first dropped digit decides: 0.125 to two places reads "125", sees '5' and rounds
  // "012" up to "013".
  bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[static_cast<std::size_t>(decimals)] >= '5';
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  if (!roundUp) return;
  std::string all = integer + fraction;
  int k = static_cast<int>(all.size()) - 1;
  // Carry through trailing nines, adding a leading one when all were nines: 9.995 to two places
  // gives "10" and "00".
  for (; k >= 0 && all[static_cast<std::size_t>(k)] == '9'; --k) all[static_cast<std::size_t>(k)] = '0';
  if (k < 0) all.insert(all.begin(), '1');
  else ++all[static_cast<std::size_t>(k)];
  integer = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
  fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that leaves a multiple of three after it: "1234567" becomes
    // "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string FormatSection(double value, const std::string& section, bool withSign) {
  auto pieces = Tokenize(section);
  Layout layout = Analyse(pieces);
  if (layout.percent) value *= 100;
  std::string integer, fraction;
  // After rounding, leading zeros are dropped and padded back to minIntegerDigits, so "#.##"
  // writes 0.5 as ".5" and "0.00" writes it as "0.50".
  RoundedDigits(value, layout.maxDecimals, integer, fraction);
  while (!integer.empty() && integer[0] == '0') integer.erase(0, 1);
  while (static_cast<int>(integer.size()) < layout.minIntegerDigits) integer.insert(integer.begin(), '0');
  while (static_cast<int>(fraction.size()) > layout.requiredDecimals && fraction.back() == '0') fraction.pop_back();
  if (layout.grouping) integer = Grouped(integer);

  std::string out = withSign && value < 0 ? "-" : "";
  bool integerWritten = false, afterPoint = false;
  std::size_t nextDecimal = 0;
  for (const auto& p : pieces) {
    if (!p.placeholder) {
      out += p.text;
      continue;
    }
    char c = p.text[0];
    if (c == '.') {
      // The whole integer part goes out at the first integer placeholder, or at the point when
      // there is none before it; later integer placeholders and ',' write nothing.
      if (!integerWritten) out += integer, integerWritten = true;
      out += '.';
      afterPoint = true;
    } else if (afterPoint && (c == '0' || c == '#')) {
      if (nextDecimal < fraction.size()) out += fraction[nextDecimal++];
    } else if (!afterPoint && !integerWritten && (c == '0' || c == '#')) {
      out += integer;
      integerWritten = true;
    }
  }
  return out;
}

std::string NamedPattern(std::string_view pattern) {
  if (SameText(pattern, "Fixed")) return "0.00";
  if (SameText(pattern, "Standard")) return "#,##0.00";
  if (SameText(pattern, "Percent")) return "0.00%";
  return std::string(pattern);
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (pattern.empty() || SameText(pattern, "General Number")) return CStr(value);
  auto sections = SplitSections(NamedPattern(pattern));
  // A non-empty second section formats negatives and a non-empty third formats zero; otherwise the
  // first serves, with a minus for negatives.
  if (value < 0 && sections.size() >= 2 && !sections[1].empty()) return FormatSection(value, sections[1], false);
  if (value == 0 && sections.size() >= 3 && !sections[2].empty()) return FormatSection(value, sections[2], false);
  return FormatSection(value, sections[0], true);
}

}  // namespace vb
