#pragma once
// A text in lower case, character for character, kept to be searched many times ignoring case: a part is found by
// its bytes at the C library's speed, and told by its character index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
  // The same from a text already indexed, whose index it copies where the lower case takes as many bytes.
  explicit FoldedText(const IndexedText& text) : folded_(text.LowerCased()) {}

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
  // Bit b: byte b stands in the text; bit PairBit(a, b): a pair of that slot stands, a before b. Pairs share
  // slots and are only added to as the text changes, so a part may be searched that is not there, which is never
  // wrong. Small enough to clear for every text, as most texts are short.
  static constexpr std::size_t PairSlots = 2048;
  mutable std::array<std::uint64_t, (256 + PairSlots) / 64> pairs_{};
  mutable bool pairsRead_ = false;
};

}  // namespace vb
