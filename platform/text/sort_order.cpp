#include "platform/text/sort_order.h"

#include <algorithm>
#include <string>

#include "platform/text/letter_case.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

// Base letters of U+00C0..U+017F by code; '*' marks a letter that stands for two, '-' no letter (× and ÷).
constexpr std::string_view BaseLetters =
    "aaaaaa*ceeeeiiiidnooooo-ouuuuyt*aaaaaa*ceeeeiiiidnooooo-ouuuuyty"  // U+00C0..U+00FF
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllllll"
    "lnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";  // U+0100..U+017F

std::u32string_view TwoLetters(char32_t lower) {
  switch (lower) {
    case 0xE6: return U"ae";
    case 0xDF: return U"ss";
    case 0xFE: return U"th";
    case 0x133: return U"ij";
    case 0x153: return U"oe";
    default: return {};
  }
}

// The Greek vowels with tonos or dialytika and the final sigma, lower case, with their base letters.
char32_t GreekBase(char32_t lower) {
  switch (lower) {
    case 0x3AC: return 0x3B1;
    case 0x3AD: return 0x3B5;
    case 0x3AE: return 0x3B7;
    case 0x3AF:
    case 0x3CA:
    case 0x390: return 0x3B9;
    case 0x3CC: return 0x3BF;
    case 0x3CD:
    case 0x3CB:
    case 0x3B0: return 0x3C5;
    case 0x3CE: return 0x3C9;
    case 0x3C2: return 0x3C3;
    default: return 0;
  }
}

// Lower case, including the capital Greek vowels with tonos or dialytika that letter_case leaves alone.
char32_t Lower(char32_t cp) {
  switch (cp) {
    case 0x386: return 0x3AC;
    case 0x388: return 0x3AD;
    case 0x389: return 0x3AE;
    case 0x38A: return 0x3AF;
    case 0x38C: return 0x3CC;
    case 0x38E: return 0x3CD;
    case 0x38F: return 0x3CE;
    case 0x3AA: return 0x3CA;
    case 0x3AB: return 0x3CB;
    default: return letter_case::Lower(cp);
  }
}

// A text as the two levels it is compared by: the base letters first, then for each character its accent (the
// lower-case character itself when it differs from its base letter, else 0).
struct Key {
  std::u32string base;
  std::u32string accents;
};

Key KeyOf(std::string_view s) {
  Key key;
  key.base.reserve(s.size());
  key.accents.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); i += utf8::CharLength(s, i)) {
    const char32_t lower = Lower(utf8::DecodeAt(s, i));
    char32_t base = lower;
    if (std::u32string_view two = TwoLetters(lower); !two.empty()) {
      key.base += two;
      key.accents += lower;
      continue;
    }
    if (lower >= 0xC0 && lower < 0x180 && BaseLetters[lower - 0xC0] != '-') base = BaseLetters[lower - 0xC0];
    else if (char32_t greek = GreekBase(lower)) base = greek;
    key.base += base;
    key.accents += base == lower ? 0 : lower;
  }
  return key;
}

int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

int AsciiLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

int Length(std::size_t a, std::size_t b) { return a == b ? 0 : (a < b ? -1 : 1); }

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  // Plain ASCII up to the first difference (nearly every team and player name): the letters ignoring case decide
  // there, as their base letters would, and no accent further on can change that.
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (; i < n; ++i) {
    const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if ((ca | cb) >= 0x80) break;
    const int la = AsciiLower(ca), lb = AsciiLower(cb);
    if (la != lb) return la < lb ? -1 : 1;
  }
  if (i == n && IsAscii(a.substr(n)) && IsAscii(b.substr(n))) return Length(a.size(), b.size());
  const Key ka = KeyOf(a), kb = KeyOf(b);
  if (int c = ka.base.compare(kb.base)) return Sign(c);
  return Sign(ka.accents.compare(kb.accents));
}

}  // namespace vb
