/*
 * Counts, cuts and converts UTF-8 text by character position: every byte that is not a
 * continuation byte (10xxxxxx) starts a character. Mid finds its ends through ByteOffset, and
 * CompareNoCase compares raw bytes.
 */
#include "platform/forms/utf8.h"

#include <cctype>

namespace vb::utf8 {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Returns the byte index of the pos-th starting byte; for "aé" (bytes 61 C3 A9) pos 1 gives 1 and
// pos 2 gives 3, the size.
std::size_t ByteOffset(const std::string& s, std::size_t pos) {
  std::size_t i = 0;
  for (std::size_t chars = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    if (chars++ == pos) return i;
  }
  return s.size();
}

std::string Mid(const std::string& s, std::size_t start, std::size_t count) {
  std::size_t from = ByteOffset(s, start);
  if (count == std::string::npos) return s.substr(from);
  // A count past the end stops at s.size(), so the cut is shortened rather than failing.
  std::size_t to = ByteOffset(s, start + count);
  return s.substr(from, to - from);
}

std::vector<unsigned> CodePoints(const std::string& s) {
  std::vector<unsigned> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow, and the mask keeps its payload bits:
    // 0xC3 gives extra 1, mask 0x1F, cp 3; then A9 makes (3 << 6) | 0x29 = 0xE9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned cp = extra ? c & (0x3F >> extra) : c;
    std::size_t j = i + 1;
    for (int k = 0; k < extra && j < s.size() && IsContinuation(static_cast<unsigned char>(s[j])); ++k, ++j)
      cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    // A sequence cut short or broken is taken as its lead byte alone, and decoding resumes at the
    // very next byte.
    if (j - i != static_cast<std::size_t>(extra) + 1) cp = c, j = i + 1;
    out.push_back(cp);
    i = j;
  }
  return out;
}

std::string FromCodePoint(unsigned cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

int CompareNoCase(const std::string& a, const std::string& b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    int x = std::tolower(static_cast<unsigned char>(a[i]));
    int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text begins the other, the shorter sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace vb::utf8
