/*
 * Implements VB-style string functions over UTF-8 text, where starts and lengths count characters,
 * not bytes. Each character position becomes a byte offset through utf8::OffsetOfChar, which stops
 * at the end of the text, so a start or length past the end gives the rest of the text or an empty
 * result rather than an error. A negative length or a start below 1 goes to Raise(ErrInvalidCall).
 * The View functions return parts of the caller's text, and the string functions copy those same
 * parts.
 */
#include "platform/text/strings.h"

#include <algorithm>

#include "platform/text/errors.h"
#include "platform/text/letter_case.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

void RequireNonNegative(long n) {
  if (n < 0) Raise(ErrInvalidCall);
}

void RequireStart(long start) {
  if (start < 1) Raise(ErrInvalidCall);
}

// Decodes each character, maps it and encodes it again, so the byte length may change while the
// character count stays the same.
template <typename Map>
std::string MapChars(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = utf8::CharLength(s, i);
    // A byte that starts no valid sequence decodes to its own value, and Append would then write
    // it as two bytes. Copying it keeps the text's bytes as they were.
    if (n == 1 && static_cast<unsigned char>(s[i]) >= 0x80) {
      out += s[i];  // an invalid byte passes unchanged
    } else {
      utf8::Append(out, map(utf8::DecodeAt(s, i)));
    }
    i += n;
  }
  return out;
}

}  // namespace

// A byte that starts no valid sequence counts as one character.
long Len(std::string_view s) { return static_cast<long>(utf8::CountChars(s)); }

std::string_view LeftView(std::string_view s, long length) {
  RequireNonNegative(length);
  // OffsetOfChar stops at s.size(), so Left("abc", 5) gives "abc".
  return s.substr(0, utf8::OffsetOfChar(s, static_cast<std::size_t>(length)));
}

// Counts from the front because UTF-8 cannot be walked backwards by characters here. For "héllo"
// (5 characters) and length 2, it takes the text from character index 3, which gives "lo".
std::string_view RightView(std::string_view s, long length) {
  RequireNonNegative(length);
  long total = Len(s);
  if (length >= total) return s;
  return s.substr(utf8::OffsetOfChar(s, static_cast<std::size_t>(total - length)));
}

std::string Left(std::string_view s, long length) { return std::string(LeftView(s, length)); }
std::string Right(std::string_view s, long length) { return std::string(RightView(s, length)); }

std::string Mid(std::string_view s, long start) {
  RequireStart(start);
  // A start past the end gives an offset of s.size(), and so an empty result.
  return std::string(s.substr(utf8::OffsetOfChar(s, static_cast<std::size_t>(start - 1))));
}

// Mid("héllo", 2, 3): from is byte 1, rest is "éllo", and 3 characters of rest take 4 bytes,
// giving "éll".
std::string Mid(std::string_view s, long start, long length) {
  RequireStart(start);
  RequireNonNegative(length);
  std::size_t from = utf8::OffsetOfChar(s, static_cast<std::size_t>(start - 1));
  std::string_view rest = s.substr(from);
  return std::string(rest.substr(0, utf8::OffsetOfChar(rest, static_cast<std::size_t>(length))));
}

void SetMid(std::string& s, long start, long length, std::string_view replacement) {
  RequireStart(start);
  RequireNonNegative(length);
  long total = Len(s);
  // Any start past the last character raises, including start 1 on an empty text.
  if (start > total) Raise(ErrInvalidCall);
  // Overwrites at most the characters left from start and at most the replacement's length. With s
  // "abcde", start 4, length 5 and "XYZ", count is min(5, 2, 3) = 2, which gives "abcXY".
  // Characters of different byte lengths can change the byte size.
  long count = std::min({length, total - start + 1, Len(replacement)});
  std::size_t from = utf8::OffsetOfChar(s, static_cast<std::size_t>(start - 1));
  std::size_t to = from + utf8::OffsetOfChar(std::string_view(s).substr(from), static_cast<std::size_t>(count));
  s.replace(from, to - from, replacement.substr(0, utf8::OffsetOfChar(replacement, static_cast<std::size_t>(count))));
}

void SetMid(std::string& s, long start, std::string_view replacement) {
  // The whole replacement is offered, and the other limits still clip it.
  SetMid(s, start, Len(replacement), replacement);
}

std::string_view LTrimView(std::string_view s) {
  std::size_t i = s.find_first_not_of(' ');
  // Only ' ' is removed. A text of nothing but blanks gives an empty view.
  return i == std::string_view::npos ? std::string_view() : s.substr(i);
}

std::string_view RTrimView(std::string_view s) {
  std::size_t i = s.find_last_not_of(' ');
  // The i + 1 keeps the last non-blank character.
  return i == std::string_view::npos ? std::string_view() : s.substr(0, i + 1);
}

std::string_view TrimView(std::string_view s) { return LTrimView(RTrimView(s)); }

std::string LTrim(std::string_view s) { return std::string(LTrimView(s)); }
std::string RTrim(std::string_view s) { return std::string(RTrimView(s)); }
std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string LCase(std::string_view s) { return MapChars(s, letter_case::Lower); }
std::string UCase(std::string_view s) { return MapChars(s, letter_case::Upper); }

std::string Space(long count) {
  RequireNonNegative(count);
  return std::string(static_cast<std::size_t>(count), ' ');
}

// Only the first character of `character` is repeated, with all its bytes: StringOf(3, "éx") gives
// "ééé". An empty text raises.
std::string StringOf(long count, std::string_view character) {
  RequireNonNegative(count);
  if (character.empty()) Raise(ErrInvalidCall);
  std::string_view one = character.substr(0, utf8::CharLength(character, 0));
  std::string out;
  out.reserve(one.size() * static_cast<std::size_t>(count));
  for (long k = 0; k < count; ++k) out += one;
  return out;
}

// Goes through Chr, so codes 128..255 are Windows-1252 characters and other codes raise there.
std::string StringOf(long count, long charCode) { return StringOf(count, Chr(charCode)); }

std::string Chr(long charCode) {
  if (charCode < 0 || charCode > 255) Raise(ErrInvalidCall);
  // Chr(128) is U+20AC, written as three bytes.
  return utf8::Encode(utf8::Windows1252ToCodePoint(static_cast<unsigned char>(charCode)));
}

std::string ChrW(long codePoint) {
  if (codePoint < 0 || codePoint > 0x10FFFF) Raise(ErrInvalidCall);
  return utf8::Encode(static_cast<char32_t>(codePoint));
}

int Asc(std::string_view s) {
  if (s.empty()) Raise(ErrInvalidCall);
  int b = utf8::ToWindows1252(utf8::DecodeAt(s, 0));
  // A first character that Windows-1252 cannot hold gives '?'. An empty text raises.
  return b < 0 ? '?' : b;
}

long AscW(std::string_view s) {
  if (s.empty()) Raise(ErrInvalidCall);
  // An invalid first byte gives its own value.
  return static_cast<long>(utf8::DecodeAt(s, 0));
}

}  // namespace vb
