/*
 * Decodes a compressed container chunk by chunk. After the 0x01 signature, each chunk opens with a
 * little-endian two-byte header giving its signature, its size and whether it is compressed; a raw
 * chunk is copied as 4096 bytes, and a compressed one is a run of flag bytes, each deciding for up
 * to eight tokens whether they are a literal byte or a back-copy.
 */
#include "tests/platform/spreadsheet/vba_decompression.h"

#include <stdexcept>

namespace vb::test {

std::string VbaDecompress(const std::vector<std::uint8_t>& in) {
  if (in.empty() || in[0] != 0x01) throw std::runtime_error("no signature byte");
  std::string out;
  std::size_t at = 1;
  while (at < in.size()) {
    const std::uint16_t header = static_cast<std::uint16_t>(in.at(at) | (in.at(at + 1) << 8));
    if (((header >> 12) & 0x7) != 0x3) throw std::runtime_error("bad chunk signature");
    // The size field counts the chunk's bytes minus 3, the header included, so end is measured
    // from the header's first byte.
    const std::size_t end = at + (header & 0x0FFF) + 3;
    at += 2;
    const std::size_t chunkStart = out.size();
    if (!(header & 0x8000)) {
      out.append(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + 4096));
      at += 4096;
      continue;
    }
    while (at < end) {
      const std::uint8_t flags = in.at(at++);
      for (int bit = 0; bit < 8 && at < end; ++bit) {
        if (!(flags & (1 << bit))) {
          out.push_back(static_cast<char>(in.at(at++)));
          continue;
        }
        const std::uint16_t token = static_cast<std::uint16_t>(in.at(at) | (in.at(at + 1) << 8));
        at += 2;
        const std::size_t done = out.size() - chunkStart;
        int bits = 4;
        while ((std::size_t{1} << bits) < done) ++bits;
        const std::size_t length = (token & (0xFFFFu >> bits)) + 3;
        const std::size_t offset = (token >> (16 - bits)) + 1;
        if (offset > done) throw std::runtime_error("copy before the chunk");
        // Bytes are copied one at a time so that an overlapping copy repeats what it has just
        // written: offset 1 with length 5 repeats the last byte five times.
        for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - offset]);
      }
    }
  }
  return out;
}

}  // namespace vb::test
