/*
 * Compresses text chunk by chunk. VbaCompress cuts the source into 4096-byte pieces, and
 * AppendChunk compresses each through CompressedTokens. It keeps the result only when the tokens
 * fit in 4096 bytes; otherwise it stores the piece raw and zero-padded. Tokens come in groups of
 * up to eight behind a flag byte, whose bit k marks token k as a two-byte copy token rather than a
 * literal. Matches are searched only within the current chunk.
 */
#include "platform/spreadsheet/vba_compression.h"

#include <algorithm>

namespace vb::sheet {

namespace {

constexpr std::size_t ChunkSize = 4096;
constexpr std::uint8_t Signature = 0x01;
constexpr std::uint16_t ChunkSignature = 0x3000;
constexpr std::uint16_t CompressedFlag = 0x8000;

// Bits of a copy token given to its offset: enough for the distance back to the chunk's start, at least four.
int OffsetBits(std::size_t done) {
  // At position 100 the offset needs 7 bits (128 ≥ 100), leaving 9 bits for the length. Positions
  // up to 16 keep 4 bits.
  int bits = 4;
  while ((std::size_t{1} << bits) < done) ++bits;
  return bits;
}

struct Match {
  std::size_t Offset = 0;
  std::size_t Length = 0;
};

// The longest earlier run of the chunk that the bytes at `at` repeat; the nearest one among equals.
Match LongestMatch(std::string_view chunk, std::size_t at, std::size_t maxLength) {
  Match best;
  const std::size_t limit = std::min(maxLength, chunk.size() - at);
  // The scan runs backwards from the nearest position. A match may run past `at` and overlap the
  // bytes it repeats, which lets a run such as "aaaa" become one literal and one copy.
  for (std::size_t from = at; from-- > 0;) {
    std::size_t length = 0;
    while (length < limit && chunk[from + length] == chunk[at + length]) ++length;
    if (length > best.Length) best = {at - from, length};
    if (best.Length == limit) break;
  }
  return best;
}

void PutWord(std::vector<std::uint8_t>& out, std::uint16_t word) {
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
}

std::vector<std::uint8_t> CompressedTokens(std::string_view chunk) {
  std::vector<std::uint8_t> data;
  std::size_t at = 0;
  while (at < chunk.size()) {
    const std::size_t flagAt = data.size();
    data.push_back(0);
    for (int token = 0; token < 8 && at < chunk.size(); ++token) {
      const int offsetBits = OffsetBits(at);
      // The low 16 - offsetBits bits hold length - 3. With 7 offset bits, 0xFFFF >> 7 = 511, so
      // matches reach 514 bytes.
      const std::size_t maxLength = (0xFFFFu >> offsetBits) + 3;
      const Match match = at > 0 ? LongestMatch(chunk, at, maxLength) : Match{};
      if (match.Length >= 3) {
        // Offset 1 is stored as 0 in the high bits and length 3 as 0 in the low bits; matches
        // shorter than 3 are written as literals.
        const auto word = static_cast<std::uint16_t>(((match.Offset - 1) << (16 - offsetBits)) | (match.Length - 3));
        PutWord(data, word);
        data[flagAt] |= static_cast<std::uint8_t>(1u << token);
        at += match.Length;
      } else {
        data.push_back(static_cast<std::uint8_t>(chunk[at]));
        ++at;
      }
    }
  }
  return data;
}

void AppendChunk(std::vector<std::uint8_t>& out, std::string_view chunk) {
  const std::vector<std::uint8_t> tokens = CompressedTokens(chunk);
  if (tokens.size() <= ChunkSize) {
    // The header holds the flag, the signature bits and the chunk's size counting its 2 header
    // bytes, minus 3. For 1000 token bytes that is 1000 + 2 - 3 = 999.
    PutWord(out, static_cast<std::uint16_t>(CompressedFlag | ChunkSignature | (tokens.size() + 2 - 3)));
    out.insert(out.end(), tokens.begin(), tokens.end());
    return;
  }
  // A raw chunk holds 4096 bytes whatever the source has left.
  PutWord(out, static_cast<std::uint16_t>(ChunkSignature | (ChunkSize + 2 - 3)));
  out.insert(out.end(), chunk.begin(), chunk.end());
  out.resize(out.size() + ChunkSize - chunk.size(), 0);
}

}  // namespace

std::vector<std::uint8_t> VbaCompress(std::string_view source) {
  // An empty source yields the signature byte alone.
  std::vector<std::uint8_t> out{Signature};
  for (std::size_t at = 0; at < source.size(); at += ChunkSize)
    AppendChunk(out, source.substr(at, std::min(ChunkSize, source.size() - at)));
  return out;
}

}  // namespace vb::sheet
