#include "platform/richtext/picks_text_buffer.h"

#include <algorithm>

#include "platform/text/letter_case.h"
#include "platform/text/text_file.h"
#include "platform/text/utf8.h"

namespace vb {
namespace {

// Each line break as CR LF: CR LF, a lone LF and a lone CR alike.
std::u32string Decoded(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); i += utf8::CharLength(s, i)) {
    const char32_t c = utf8::DecodeAt(s, i);
    if (c != U'\r' && c != U'\n') {
      out += c;
      continue;
    }
    out += U"\r\n";
    if (c == U'\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
  }
  return out;
}

std::u32string Folded(const std::u32string& s) {
  std::u32string out(s.size(), U'\0');
  std::transform(s.begin(), s.end(), out.begin(), [](char32_t c) { return letter_case::Lower(c); });
  return out;
}

std::string Encoded(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) utf8::Append(out, c);
  return out;
}

bool IsWordCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || letter_case::Lower(c) != c || letter_case::Upper(c) != c;
}

}  // namespace

void PicksTextBuffer::LoadFile(std::string_view path) { SetText(ReadTextFile(path)); }

void PicksTextBuffer::SaveFile(std::string_view path) const { WriteTextFile(path, Text()); }

std::string PicksTextBuffer::Text() const { return Encoded(text_); }

void PicksTextBuffer::SetText(std::string_view text) {
  text_ = Decoded(text);
  folded_ = Folded(text_);
  selStart_ = 0;
  selLength_ = 0;
}

bool PicksTextBuffer::IsWholeWord(std::size_t at, std::size_t length) const {
  const bool startsWord = at == 0 || !IsWordCharacter(text_[at - 1]);
  const bool endsWord = at + length >= text_.size() || !IsWordCharacter(text_[at + length]);
  return startsWord && endsWord;
}

long PicksTextBuffer::Find(std::string_view what, long start, bool wholeWord) {
  const std::u32string needle = Folded(Decoded(what));
  if (needle.empty() || start < 0 || start >= Length()) return -1;
  for (std::size_t at = folded_.find(needle, static_cast<std::size_t>(start)); at != std::u32string::npos;
       at = folded_.find(needle, at + 1)) {
    if (wholeWord && !IsWholeWord(at, needle.size())) continue;
    selStart_ = static_cast<long>(at);
    selLength_ = static_cast<long>(needle.size());
    return selStart_;
  }
  return -1;
}

void PicksTextBuffer::SetSelStart(long start) {
  selStart_ = std::clamp(start, 0L, Length());
  selLength_ = 0;
}

void PicksTextBuffer::SetSelLength(long length) { selLength_ = std::clamp(length, 0L, Length() - selStart_); }

std::string PicksTextBuffer::SelText() const {
  return Encoded(std::u32string_view(text_).substr(static_cast<std::size_t>(selStart_),
                                                    static_cast<std::size_t>(selLength_)));
}

void PicksTextBuffer::SetSelText(std::string_view text) {
  const std::u32string added = Decoded(text);
  const auto at = static_cast<std::size_t>(selStart_);
  text_.replace(at, static_cast<std::size_t>(selLength_), added);
  folded_.replace(at, static_cast<std::size_t>(selLength_), Folded(added));
  selStart_ += static_cast<long>(added.size());
  selLength_ = 0;
}

}  // namespace vb
