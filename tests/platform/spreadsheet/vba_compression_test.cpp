// The macro projects' compression as a table of sources: what each compresses to where the format document says,
// and that every one reads back to itself through the document's decompression.
#include <gtest/gtest.h>

#include <random>

#include "platform/spreadsheet/vba_compression.h"
#include "tests/platform/spreadsheet/vba_decompression.h"

namespace vb::sheet {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixed seed 7 gives the same bytes on every run, and random bytes leave few repeats to copy,
// so the chunks stay large.
std::string Incompressible(std::size_t n) {
  std::mt19937 random(7);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random() & 0xFF);
  return s;
}

// The text is 10,802 characters of long blank, line-feed and tab runs, so it spans three 4096-byte
// chunks.
std::string MacroPadding() {
  return std::string(5000, ' ') + "\n" + std::string(500, '\n') + std::string(5000, ' ') + "\n" +
         std::string(95, '\n') + std::string(190, '\t') + "On Error GoTo 1";
}

struct CompressionCase {
  const char* Name;
  std::string Source;
};

// Makes gtest print the case's name instead of dumping the whole source.
void PrintTo(const CompressionCase& c, std::ostream* os) { *os << c.Name; }

class VbaCompressionRoundTrip : public ::testing::TestWithParam<CompressionCase> {};

TEST_P(VbaCompressionRoundTrip, ReadsBackToItsSource) {
  const std::string& source = GetParam().Source;
  EXPECT_EQ(test::VbaDecompress(VbaCompress(source)), source);
}

// The cases "OneChunk" and "OneChunkAndAByte" test the chunk boundary: 4096 bytes fill exactly one
// chunk, and 4097 start a second.
INSTANTIATE_TEST_SUITE_P(
    Sources, VbaCompressionRoundTrip,
    ::testing::Values(CompressionCase{"Empty", ""}, CompressionCase{"ThreeBytes", "abc"},
                      CompressionCase{"OneChunk", std::string(4096, 'x')},
                      CompressionCase{"OneChunkAndAByte", std::string(4096, 'x') + "y"},
                      CompressionCase{"BlanksAndLineFeeds", MacroPadding()},
                      CompressionCase{"Text", "Attribute VB_Name = \"Sheet1\"\r\nDim n As Integer\r\n"
                                              "Dim n As Integer, p As Integer\r\n"},
                      CompressionCase{"CompressibleAndNot", Incompressible(3000) + std::string(3000, ' ')}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(VbaCompression, MatchesTheFormatDocumentsExamples) {
  // An empty source gives only the signature byte and no chunk. For "abc", the header bytes 0x03
  // 0xB0 read little-endian as 0xB003: the compressed flag 0x8000, signature 3, and size 3 plus 3
  // for a 6-byte chunk (2 header, 1 flag byte, 3 literals).
  EXPECT_EQ(VbaCompress(""), (Bytes{0x01}));
  EXPECT_EQ(VbaCompress("abc"), (Bytes{0x01, 0x03, 0xB0, 0x00, 0x61, 0x62, 0x63}));
  // The document's "no compression" example: literals only, a flag byte before each eight.
  const Bytes literal = {0x01, 0x19, 0xB0, 0x00, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x00, 0x69,
                         0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x00, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x2E};
  // The header 0xB019 gives a size of 0x19 + 3 = 28, which is 2 header bytes, 3 flag bytes and 23
  // literals.
  EXPECT_EQ(VbaCompress("abcdefghijklmnopqrstuv."), literal);
}

TEST(VbaCompression, TheDocumentsNormalExampleDecodesToItsText) {
  const Bytes normal = {0x01, 0x2F, 0xB0, 0x00, 0x23, 0x61, 0x61, 0x61, 0x62, 0x63, 0x64, 0x65, 0x82, 0x66, 0x00,
                        0x70, 0x61, 0x67, 0x68, 0x69, 0x6A, 0x01, 0x38, 0x08, 0x61, 0x6B, 0x6C, 0x00, 0x30, 0x6D,
                        0x6E, 0x6F, 0x70, 0x06, 0x71, 0x02, 0x70, 0x04, 0x10, 0x72, 0x73, 0x74, 0x75, 0x76, 0x10,
                        0x77, 0x78, 0x79, 0x7A, 0x00, 0x3C};
  const std::string text = "#aaabcdefaaaaghijaaaaaklaaamnopqaaaaaaaaaaaarstuvwxyzaaa";
  EXPECT_EQ(test::VbaDecompress(normal), text);
  EXPECT_EQ(test::VbaDecompress(VbaCompress(text)), text);
}

TEST(VbaCompression, LongRunsShrinkToAFewBytes) {
  // 4096 blanks form one chunk, and back-references shrink it below 40 bytes.
  EXPECT_LT(VbaCompress(std::string(4096, ' ')).size(), 40u);
  EXPECT_LT(VbaCompress(MacroPadding()).size(), MacroPadding().size() / 20);
}

TEST(VbaCompression, AnIncompressibleChunkIsKeptRaw) {
  const std::string source = Incompressible(5000);
  const Bytes packed = VbaCompress(source);
  // For 5000 random bytes the first chunk is stored raw: 0x3FFF has bit 15 clear and a size field
  // of 0xFFF, and 0xFFF + 3 = 4098 is the 2 header bytes plus 4096 data bytes; the remaining 904
  // bytes follow in a second chunk.
  const std::uint16_t header = static_cast<std::uint16_t>(packed[1] | (packed[2] << 8));
  EXPECT_EQ(header, 0x3FFF) << "raw flag, signature 3, 4096 bytes and the header";
  EXPECT_EQ(test::VbaDecompress(packed), source);
}

}  // namespace
}  // namespace vb::sheet
