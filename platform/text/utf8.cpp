/*
 * Walks UTF-8 one character at a time and converts between code points and Windows-1252. A byte
 * that starts no valid sequence counts as a one-byte character whose code point is the byte
 * itself. ValidSequenceLength is the one check behind CharLength, DecodeAt and IsValid, so
 * counting, offsets and decoding agree on where characters begin.
 */
#include "platform/text/utf8.h"

namespace vb::utf8 {

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, which we keep as the C1 control of the same value.
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Continuation bytes have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of a valid sequence at s[i], or 0 when the bytes there are not valid UTF-8.
std::size_t ValidSequenceLength(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  std::size_t n;
  char32_t min;
  // The lead byte gives the sequence length and the smallest code point that needs that length.
  // Anything smaller is an overlong form, and it is rejected below.
  if ((c & 0xE0) == 0xC0) { n = 2; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { n = 3; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { n = 4; min = 0x10000; }
  else return 0;
  // Rejects a sequence that the end of the text cuts short.
  if (i + n > s.size()) return 0;
  // Keeps the lead byte's payload bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9. The overlong C1 81
  // gives 0x41, which is below 0x80, so it yields 0.
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    auto cc = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(cc)) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Code points above 0x10FFFF and UTF-16 surrogates are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::size_t CharLength(std::string_view s, std::size_t i) {
  std::size_t n = ValidSequenceLength(s, i);
  return n == 0 ? 1 : n;
}

char32_t DecodeAt(std::string_view s, std::size_t i) {
  std::size_t n = ValidSequenceLength(s, i);
  auto c = static_cast<unsigned char>(s[i]);
  // Covers both ASCII and an invalid byte.
  if (n <= 1) return c;
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// U+20AC becomes E2 82 AC.
void Append(std::string& out, char32_t cp) {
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
}

std::string Encode(char32_t cp) {
  std::string out;
  Append(out, cp);
  return out;
}

std::size_t CountChars(std::string_view s) {
  std::size_t n = 0;
  // An ASCII byte skips the validity check.
  for (std::size_t i = 0; i < s.size(); ++n) i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : CharLength(s, i);
  return n;
}

std::size_t OffsetOfChar(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  // Stops at the end, so the result never exceeds s.size().
  while (n > 0 && i < s.size()) {
    i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : CharLength(s, i);
    --n;
  }
  return i;
}

std::size_t CharIndexOfOffset(std::string_view s, std::size_t byte) {
  std::size_t n = 0;
  // Counts the characters that start before `byte`.
  for (std::size_t i = 0; i < byte && i < s.size(); i += CharLength(s, i)) ++n;
  return n;
}

std::vector<std::size_t> CharOffsets(std::string_view s) {
  std::vector<std::size_t> offsets;
  // Reserves s.size()+1, which is the most offsets the loop can add.
  offsets.reserve(s.size() + 1);
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) offsets.push_back(i);
  offsets.push_back(s.size());
  return offsets;
}

bool IsValid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = ValidSequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

char32_t Windows1252ToCodePoint(unsigned char b) {
  // Bytes below 0x80 and 0xA0..0xFF have the same values as their code points.
  if (b < 0x80 || b >= 0xA0) return b;
  char32_t cp = kHigh1252[b - 0x80];
  // The five unassigned bytes keep their own value.
  return cp == 0 ? b : cp;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) Append(out, Windows1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

// Reverses Windows1252ToCodePoint, including the unassigned bytes kept as C1 controls: 0x20AC
// gives 0x80 and 0x81 gives 0x81.
int ToWindows1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k) {
    if (kHigh1252[k] == cp || (kHigh1252[k] == 0 && cp == static_cast<char32_t>(0x80 + k))) return 0x80 + k;
  }
  return -1;
}

}  // namespace vb::utf8
