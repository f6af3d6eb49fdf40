/*
 * Searches, replaces and compares UTF-8 texts by character position, 1-based to callers and
 * 0-based inside. With binary comparison a search runs on the bytes and turns the byte offset
 * found into a character index; with text comparison InStr and Replace search a FoldedText of the
 * text, while InStrRev compares vectors of lowered code points from the end. InStr and Replace
 * share FindFrom, so both match alike.
 */
#include "platform/text/search.h"

#include <vector>

#include "platform/text/strings.h"

#include "platform/text/errors.h"
#include "platform/text/folded_text.h"
#include "platform/text/letter_case.h"
#include "platform/text/sort_order.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

// The text as one folded code point per character, for comparisons that ignore case.
std::vector<char32_t> Folded(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); i += utf8::CharLength(s, i)) out.push_back(letter_case::Lower(utf8::DecodeAt(s, i)));
  return out;
}

bool MatchesAt(const std::vector<char32_t>& hay, const std::vector<char32_t>& needle, std::size_t at) {
  // A match that would run past the end is refused before any element is read.
  if (at + needle.size() > hay.size()) return false;
  for (std::size_t k = 0; k < needle.size(); ++k) {
    if (hay[at + k] != needle[k]) return false;
  }
  return true;
}

// 0-based character index of the first match at or after character `from`, or -1.
long FindFrom(std::string_view s, std::string_view find, std::size_t from, CompareMethod compare) {
  if (compare == vbBinaryCompare) {
    std::size_t byte = utf8::OffsetOfChar(s, from);
    std::size_t at = s.find(find, byte);
    return at == std::string_view::npos ? -1 : static_cast<long>(utf8::CharIndexOfOffset(s, at));
  }
  return FoldedText(s).Find(find, from);
}

}  // namespace

long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

long InStr(long start, std::string_view s, std::string_view find, CompareMethod compare) {
  if (start < 1) Raise(ErrInvalidCall);
  long length = Len(s);
  // A start past the end gives 0 even for an empty find; otherwise an empty find is found at
  // start, so InStr(3, "abc", "") is 3.
  if (start > length) return 0;
  if (find.empty()) return start;
  long at = FindFrom(s, find, static_cast<std::size_t>(start - 1), compare);
  return at < 0 ? 0 : at + 1;
}

long InStrRev(std::string_view s, std::string_view find, long start, CompareMethod compare) {
  // -1 stands for the whole text; 0 and other negatives raise.
  if (start == 0 || start < -1) Raise(ErrInvalidCall);
  long length = Len(s);
  if (start == -1) start = length;
  if (start > length) return 0;
  if (find.empty()) return start;
  auto hay = compare == vbTextCompare ? Folded(s) : std::vector<char32_t>();
  auto needle = compare == vbTextCompare ? Folded(find) : std::vector<char32_t>();
  auto offsets = utf8::CharOffsets(s);
  long findLength = Len(find);
  // The match must end by character start: in "abcabc" searching "bc" from the end, at starts at 4
  // and matches there, giving 5.
  for (long at = start - findLength; at >= 0; --at) {
    bool match = compare == vbTextCompare
                     ? MatchesAt(hay, needle, static_cast<std::size_t>(at))
                     : s.substr(offsets[static_cast<std::size_t>(at)]).starts_with(find);
    if (match) return at + 1;
  }
  return 0;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view replacement, long start, long count,
                    CompareMethod compare) {
  if (start < 1 || count < -1) Raise(ErrInvalidCall);
  // Characters before start are dropped from the result, not kept.
  std::string rest = Mid(s, start);
  if (find.empty() || count == 0) return rest;
  std::string out;
  auto offsets = utf8::CharOffsets(rest);
  std::size_t findLength = utf8::CountChars(find);
  std::size_t from = 0;  // character index in rest
  // A count of -1 replaces every match; otherwise at most count.
  for (long done = 0; count == -1 || done < count; ++done) {
    long at = FindFrom(rest, find, from, compare);
    if (at < 0) break;
    out.append(rest, offsets[from], offsets[static_cast<std::size_t>(at)] - offsets[from]);
    out += replacement;
    // Searching resumes after the match, so matches never overlap: replacing "aa" with "b" in
    // "aaa" gives "ba".
    from = static_cast<std::size_t>(at) + findLength;
  }
  out.append(rest, offsets[from], std::string::npos);
  return out;
}

int StrComp(std::string_view a, std::string_view b, CompareMethod compare) {
  if (compare == vbBinaryCompare) {
    int c = a.compare(b);
    // Byte order, folded to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return CompareText(a, b);
}

// Texts the same ignoring case hold as many characters, each of one to four bytes: texts of different lengths are
// told apart without their keys, most by their sizes alone.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() > 4 * b.size() || b.size() > 4 * a.size()) return false;
  return utf8::CountChars(a) == utf8::CountChars(b) && StrComp(a, b, vbTextCompare) == 0;
}

}  // namespace vb
