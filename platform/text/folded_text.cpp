#include "platform/text/folded_text.h"

#include <string.h>

#include <algorithm>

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
  if (!MayHold(needle)) return -1;
  const std::string& hay = folded_.Bytes();
  const std::size_t begin = folded_.StartOf(from);
  const void* hit = ::memmem(hay.data() + begin, folded_.StartOf(to) - begin, needle.data(), needle.size());
  if (!hit) return -1;
  return static_cast<long>(folded_.CharAt(static_cast<std::size_t>(static_cast<const char*>(hit) - hay.data())));
}

namespace {

constexpr std::size_t PairBits = 256 + 256 * 256;

std::size_t PairBit(char a, char b) {
  return 256 + (static_cast<std::size_t>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b));
}

bool Has(const std::vector<std::uint64_t>& bits, std::size_t bit) { return bits[bit / 64] >> (bit % 64) & 1; }
void Set(std::vector<std::uint64_t>& bits, std::size_t bit) { bits[bit / 64] |= std::uint64_t{1} << (bit % 64); }

}  // namespace

void FoldedText::Replace(std::size_t at, std::size_t length, std::string_view text) {
  at = std::min(at, Length());
  const std::size_t begin = folded_.StartOf(at);
  const std::size_t after = folded_.Bytes().size() - folded_.StartOf(std::min(at + length, Length()));
  folded_.Replace(at, length, text);
  // The new bytes, and the pairs they make with their neighbours.
  if (!pairs_.empty()) AddBytePairs(begin > 0 ? begin - 1 : 0, folded_.Bytes().size() - after + 1);
}

// The bytes [from, to) and the pairs that start among them.
void FoldedText::AddBytePairs(std::size_t from, std::size_t to) const {
  const std::string& bytes = folded_.Bytes();
  to = std::min(to, bytes.size());
  for (std::size_t i = from; i < to; ++i) {
    Set(pairs_, static_cast<unsigned char>(bytes[i]));
    if (i + 1 < bytes.size()) Set(pairs_, PairBit(bytes[i], bytes[i + 1]));
  }
}

bool FoldedText::MayHold(const std::string& part) const {
  if (!keepPairs_) return true;
  if (pairs_.empty()) {
    pairs_.assign(PairBits / 64, 0);
    AddBytePairs(0, folded_.Bytes().size());
  }
  if (!Has(pairs_, static_cast<unsigned char>(part[0]))) return false;
  for (std::size_t i = 0; i + 1 < part.size(); ++i)
    if (!Has(pairs_, PairBit(part[i], part[i + 1]))) return false;
  return true;
}

}  // namespace vb
