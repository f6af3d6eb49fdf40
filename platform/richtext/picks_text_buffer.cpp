/*
 * Holds the text twice: as IndexedText with every line break made CR LF, and as its lower-case
 * FoldedText. It also keeps a selection as a start and length in characters. Positions found in
 * folded_ are used directly in text_ and in the selection. For that reason SetText and SetSelText
 * pass new text through WithCrLf and change both copies together.
 */
#include "platform/richtext/picks_text_buffer.h"

#include <string.h>

#include <algorithm>

#include "platform/text/letter_case.h"
#include "platform/text/text_file.h"
#include "platform/text/utf8.h"

namespace vb {
namespace {

// Each line break as CR LF: CR LF, a lone LF and a lone CR alike. A line end is one byte of its own in any text,
// so the bytes between line ends are taken as they are.
std::string WithCrLf(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 16);
  const char* const end = s.data() + s.size();
  // The next of each line-end byte, looked for again only once passed.
  const auto next = [end](const char* from, char c) {
    const void* at = ::memchr(from, c, static_cast<std::size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
  };
  // cr and lf each point at the next byte of their kind at or after `at`, or at end when none is
  // left.
  const char* cr = next(s.data(), '\r');
  const char* lf = next(s.data(), '\n');
  for (const char* at = s.data(); at < end;) {
    const char* brk = std::min(cr, lf);
    out.append(at, static_cast<std::size_t>(brk - at));
    if (brk == end) break;
    out += "\r\n";
    // A CR directly followed by LF counts as one break, and both bytes are passed: "a\rb\nc\r\nd"
    // becomes "a\r\nb\r\nc\r\nd".
    at = brk + (*brk == '\r' && brk + 1 < end && brk[1] == '\n' ? 2 : 1);
    if (cr < at) cr = next(at, '\r');
    if (lf < at) lf = next(at, '\n');
  }
  return out;
}

bool IsWordCharacter(char32_t c) {
  // Characters that Lower and Upper both leave unchanged are boundaries, apart from digits. This
  // includes '_', blanks and punctuation.
  return (c >= U'0' && c <= U'9') || letter_case::Lower(c) != c || letter_case::Upper(c) != c;
}

}  // namespace

void PicksTextBuffer::LoadFile(std::string_view path) { SetText(ReadTextFile(path)); }

void PicksTextBuffer::SaveFile(std::string_view path) const { WriteTextFile(path, Text()); }

void PicksTextBuffer::SetText(std::string_view text) {
  text_ = IndexedText::Adopting(WithCrLf(text));
  folded_ = FoldedText(text_);
  folded_.KeepBytePairs();
  selStart_ = 0;
  selLength_ = 0;
}

bool PicksTextBuffer::IsWholeWord(std::size_t at, std::size_t length) const {
  // The start and the end of the text count as boundaries.
  const bool startsWord = at == 0 || !IsWordCharacter(text_.At(at - 1));
  const bool endsWord = at + length >= text_.Length() || !IsWordCharacter(text_.At(at + length));
  return startsWord && endsWord;
}

FoldedPart PicksTextBuffer::Needle(std::string_view what) { return FoldedPart(WithCrLf(what)); }

PicksTextBuffer::Hit PicksTextBuffer::Look(const FoldedPart& needle, long start, bool wholeWord) const {
  // An empty needle finds nothing, and so does a start that is negative or at or past the end.
  if (needle.Bytes().empty() || start < 0 || start >= Length()) return {-1, 0};
  const long length = needle.Chars();
  // Tries each hit in turn, searching for the next one a character further on, so overlapping hits
  // are seen. A whole-word search for "an" in "banana" rejects the hits at 1 and 3 and returns -1.
  for (long at = folded_.Find(needle, static_cast<std::size_t>(start)); at >= 0;
       at = folded_.Find(needle, static_cast<std::size_t>(at) + 1)) {
    if (!wholeWord || IsWholeWord(static_cast<std::size_t>(at), static_cast<std::size_t>(length))) return {at, length};
  }
  return {-1, 0};
}

long PicksTextBuffer::Select(const Hit& hit) {
  // When there is no hit, the selection stays as it was.
  if (hit.At < 0) return -1;
  selStart_ = hit.At;
  selLength_ = hit.Length;
  return selStart_;
}

long PicksTextBuffer::Find(std::string_view what, long start, bool wholeWord) {
  return Find(Needle(what), start, wholeWord);
}

long PicksTextBuffer::Find(const FoldedPart& needle, long start, bool wholeWord) {
  return Select(Look(needle, start, wholeWord));
}

long PicksTextBuffer::FindWordElseAnywhere(const FoldedPart& needle) {
  // The first hit anywhere is both the fallback and where the walk starts. Every later hit has the
  // same length.
  const Hit anywhere = Look(needle, 0, false);
  if (anywhere.At < 0) return -1;
  for (long at = anywhere.At; at >= 0; at = folded_.Find(needle, static_cast<std::size_t>(at) + 1))
    if (IsWholeWord(static_cast<std::size_t>(at), static_cast<std::size_t>(anywhere.Length)))
      return Select({at, anywhere.Length});
  return Select(anywhere);
}

bool PicksTextBuffer::Holds(const FoldedPart& what, long start, long length) const {
  // A negative start or a range of zero or fewer characters holds nothing, even when `what` is
  // empty.
  if (start < 0 || length <= 0) return false;
  return folded_.Find(what, static_cast<std::size_t>(start), static_cast<std::size_t>(start + length)) >= 0;
}

void PicksTextBuffer::SetSelStart(long start) {
  selStart_ = std::clamp(start, 0L, Length());
  selLength_ = 0;
}

// With a length of 10 and the start at 7, SetSelLength(5) gives 3, and a negative length gives 0.
void PicksTextBuffer::SetSelLength(long length) { selLength_ = std::clamp(length, 0L, Length() - selStart_); }

std::string PicksTextBuffer::SelText() const {
  return std::string(text_.Chars(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

std::string_view PicksTextBuffer::Chars(long start, long length) const {
  // Start is clamped first, then length: a start of -2 reads from 0, and the length is cut to what
  // remains.
  const long from = std::clamp(start, 0L, Length());
  return text_.Chars(static_cast<std::size_t>(from), static_cast<std::size_t>(std::clamp(length, 0L, Length() - from)));
}

void PicksTextBuffer::SetSelText(std::string_view text) {
  const std::string added = WithCrLf(text);
  const auto at = static_cast<std::size_t>(selStart_);
  text_.Replace(at, static_cast<std::size_t>(selLength_), added);
  folded_.Replace(at, static_cast<std::size_t>(selLength_), added);
  // The caret moves past the inserted text, measured after line breaks become CR LF. Replacing 3
  // characters at 4 with "x\ny" inserts "x\r\ny", four characters, so the caret ends at 8.
  selStart_ += static_cast<long>(utf8::CountChars(added));
  selLength_ = 0;
}

}  // namespace vb
