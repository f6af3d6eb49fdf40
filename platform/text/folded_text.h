#pragma once
// A text in lower case, character for character, kept to be searched many times ignoring case: a part is found by
// its bytes at the C library's speed, and told by its character index.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/indexed_text.h"

namespace vb {

// A part to be looked for in many texts, in lower case once for all of them.
class FoldedPart {
public:
  FoldedPart() = default;
  explicit FoldedPart(std::string_view part);
  const std::string& Bytes() const { return bytes_; }
  // The part's length in characters, as given.
  long Chars() const { return chars_; }

private:
  std::string bytes_;  // valid UTF-8, as a FoldedText keeps its characters
  long chars_ = 0;
};

class FoldedText {
public:
  FoldedText() = default;
  // Each character as UTF-8 decodes it; a byte that starts no valid sequence is a character of its own value.
  explicit FoldedText(std::string_view text) : folded_(text, IndexedText::Kept::LowerCase) {}

  std::size_t Length() const { return folded_.Length(); }

  // The 0-based index of the first character at or after `from` where `part` stands wholly before character `to`,
  // ignoring case; -1 when it stands nowhere there. An empty part stands at `from` when `from` lies before `to` and
  // inside the text, as InStr finds it.
  long Find(const FoldedPart& part, std::size_t from = 0, std::size_t to = std::string_view::npos) const;
  long Find(std::string_view part, std::size_t from = 0, std::size_t to = std::string_view::npos) const {
    return Find(FoldedPart(part), from, to);
  }

  // Characters [at, at + length) give way to `text`.
  void Replace(std::size_t at, std::size_t length, std::string_view text);

  // From the first search on, which bytes and pairs of bytes the text holds is kept, so that a part holding one the
  // text lacks is told absent without a search: for a text searched for many parts, most of them absent.
  void KeepBytePairs() { keepPairs_ = true; }

private:
  bool MayHold(const std::string& part) const;
  void AddBytePairs(std::size_t from, std::size_t to) const;

  IndexedText folded_;
  bool keepPairs_ = false;
  // Bit b: byte b stands in the text; bit 256 + (a << 8 | b): a stands before b. Only added to as the text changes,
  // so a pair may be kept that no longer stands: a part is then searched, which is never wrong. Empty: not read yet.
  mutable std::vector<std::uint64_t> pairs_;
};

}  // namespace vb
