#include "platform/text/folded_text.h"

#include <string.h>

#include <algorithm>
#include <bit>

#include "platform/text/utf8.h"

namespace vb {

FoldedPart::FoldedPart(std::string_view part)
    : bytes_(IndexedText::KeptBytes(part, IndexedText::Kept::LowerCase)),
      chars_(static_cast<long>(utf8::CountChars(part))) {}

// Both sides are valid UTF-8, so a byte match starts and ends on characters: it is a match of the characters.
long FoldedText::Find(const FoldedPart& part, std::size_t from, std::size_t to) const {
  to = std::min(to, Length());
  if (from >= to) return -1;
  const std::string& needle = part.Bytes();
  if (needle.empty()) return static_cast<long>(from);
  // Each character of the part matches one of the text: a part longer than the run stands nowhere in it.
  if (to - from < static_cast<std::size_t>(part.Chars()) || !MayHold(needle)) return -1;
  const std::string& hay = folded_.Bytes();
  const std::size_t begin = folded_.StartOf(from);
  const void* hit = ::memmem(hay.data() + begin, folded_.StartOf(to) - begin, needle.data(), needle.size());
  if (!hit) return -1;
  return static_cast<long>(folded_.CharAt(static_cast<std::size_t>(static_cast<const char*>(hit) - hay.data())));
}

namespace {

// The pair's slot: a multiplicative hash of its two bytes, spreading the pairs of a text over the slots.
template <std::size_t Slots>
std::size_t PairBit(char a, char b) {
  static_assert((Slots & (Slots - 1)) == 0 && Slots <= 65536);
  const std::uint32_t pair =
      static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b);
  return 256 + ((pair * 2654435761u) >> (32 - std::countr_zero(Slots)));
}

template <std::size_t Words>
bool Has(const std::array<std::uint64_t, Words>& bits, std::size_t bit) {
  return bits[bit / 64] >> (bit % 64) & 1;
}
template <std::size_t Words>
void Set(std::array<std::uint64_t, Words>& bits, std::size_t bit) {
  bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

}  // namespace

void FoldedText::Replace(std::size_t at, std::size_t length, std::string_view text) {
  at = std::min(at, Length());
  const std::size_t begin = folded_.StartOf(at);
  const std::size_t after = folded_.Bytes().size() - folded_.StartOf(std::min(at + length, Length()));
  folded_.Replace(at, length, text);
  // The new bytes, and the pairs they make with their neighbours.
  if (pairsRead_) AddBytePairs(begin > 0 ? begin - 1 : 0, folded_.Bytes().size() - after + 1);
}

// The bytes [from, to) and the pairs that start among them.
void FoldedText::AddBytePairs(std::size_t from, std::size_t to) const {
  const std::string& bytes = folded_.Bytes();
  to = std::min(to, bytes.size());
  for (std::size_t i = from; i < to; ++i) {
    Set(pairs_, static_cast<unsigned char>(bytes[i]));
    if (i + 1 < bytes.size()) Set(pairs_, PairBit<PairSlots>(bytes[i], bytes[i + 1]));
  }
}

bool FoldedText::MayHold(const std::string& part) const {
  if (!keepPairs_) return true;
  if (!pairsRead_) {
    pairsRead_ = true;
    AddBytePairs(0, folded_.Bytes().size());
  }
  if (!Has(pairs_, static_cast<unsigned char>(part[0]))) return false;
  for (std::size_t i = 0; i + 1 < part.size(); ++i)
    if (!Has(pairs_, PairBit<PairSlots>(part[i], part[i + 1]))) return false;
  return true;
}

}  // namespace vb
