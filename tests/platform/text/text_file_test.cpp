// Text files: the encodings read, CR LF written, and the errors of missing or protected files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "platform/text/file_bytes.h"
#include "platform/text/strings.h"
#include "platform/text/text_file.h"
#include "tests/support/folder_test.h"

namespace vb {
namespace {

class TextFileTest : public test::FolderTest {
protected:
  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string ReadRaw(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// Line by line, as the settings file is read: each line decided alone, and the file's own byte-order mark dropped
// but no character of a later line, so a valid file reads as it does whole.
TEST_F(TextFileTest, ReadsEachLineInItsOwnEncoding) {
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"Caf\xC3\xA9\nCaf\xE9\n", "Café\nCafé\n"},                       // a stray byte spoils no other line
      {"\xEF\xBB\xBF" "Bears\r\nLions", "Bears\r\nLions"},               // the file's mark
      {"Bears\n\xEF\xBB\xBF" "Lions\n", "Bears\n\xEF\xBB\xBF" "Lions\n"},  // a mark that starts a later line
      {"Bears\n\xEF\xBB\xBF" "Caf\xE9\n", "Bears\n\xC3\xAF\xC2\xBB\xC2\xBF" "Café\n"},  // in a Windows-1252 line
      {"", ""},
  };
  for (const auto& c : cases) {
    WriteRaw("lines.txt", c.bytes);
    EXPECT_EQ(ReadTextFileByLine(dir / "lines.txt"), c.text) << c.bytes;
  }
}

TEST_F(TextFileTest, ReadsEachEncodingAsUtf8) {
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"Caf\xC3\xA9 \xE2\x82\xAC" "5", "Café €5"},           // UTF-8
      {"\xEF\xBB\xBF" "Caf\xC3\xA9", "Café"},                // UTF-8 with a byte-order mark
      {"Caf\xE9 \x80" "5", "Café €5"},                       // Windows-1252
      {"\x93quoted\x94 \x96 na\xEFve", "“quoted” – naïve"},  // Windows-1252 punctuation
      {"plain\r\nascii", "plain\r\nascii"},
      {"", ""},
  };
  for (const auto& c : cases) {
    WriteRaw("in.txt", c.bytes);
    EXPECT_EQ(ReadTextFile(dir / "in.txt"), c.text) << c.text;
  }
}

TEST_F(TextFileTest, AWindows1252FileReadsWithCharacterCounts) {
  WriteRaw("picks.txt", "Jos\xE9 \x80");
  std::string text = ReadTextFile(dir / "picks.txt");
  EXPECT_EQ(Len(text), 6);
  EXPECT_EQ(Right(text, 1), "€");
}

TEST_F(TextFileTest, WritesUtf8WithCrLfAndReadsItBack) {
  WriteTextLines(dir / "report.wri", {"Année €", "", "Müller"});
  EXPECT_EQ(ReadRaw("report.wri"), "Ann\xC3\xA9" "e \xE2\x82\xAC\r\n\r\nM\xC3\xBCller\r\n");
  EXPECT_EQ(ReadTextLines(dir / "report.wri"), (std::vector<std::string>{"Année €", "", "Müller"}));
}

TEST_F(TextFileTest, ReadTextLinesAcceptsEveryLineEnd) {
  WriteRaw("mixed.txt", "a\r\nb\nc\rd");
  EXPECT_EQ(ReadTextLines(dir / "mixed.txt"), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TextFileTest, WriteReplacesAndAppendAdds) {
  WriteTextFile(dir / "f.txt", "first version, long");
  WriteTextFile(dir / "f.txt", "short");
  AppendTextFile(dir / "f.txt", "\r\nmore");
  EXPECT_EQ(ReadRaw("f.txt"), "short\r\nmore");
}

TEST_F(TextFileTest, BackslashPathsAreAccepted) {
  std::filesystem::create_directory(dir.path() / "Reports");
  WriteTextFile(dir.path().string() + "\\Reports\\Week 1.wri", "x");
  EXPECT_EQ(ReadRaw("Reports/Week 1.wri"), "x");
}

TEST_F(TextFileTest, BinaryFilesKeepEveryByte) {
  std::string bytes("\0\xFF\xE9\r\n\xEF\xBB\xBF" "abc", 10);
  WriteBinaryFile(dir / "Season.vdr", bytes);
  EXPECT_EQ(ReadBinaryFile(dir / "Season.vdr"), bytes);
  AppendBinaryFile(dir / "Season.vdr", std::string(1, '\0'));
  EXPECT_EQ(ReadBinaryFile(dir / "Season.vdr"), bytes + std::string(1, '\0'));
}

TEST_F(TextFileTest, ABinaryReadStopsAtItsLimit) {
  // Appended, not summed: GCC 12 takes a sum of temporaries this long for an overflow (-Warray-bounds).
  std::string bytes("\0\xFF", 2);
  bytes.append(70000, 'x').append("end");
  WriteBinaryFile(dir / "Season.vdr", bytes);
  for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{60586}, bytes.size() - 1, bytes.size(),
                                  bytes.size() + 1}) {
    SCOPED_TRACE(limit);
    EXPECT_EQ(ReadBinaryFile(dir / "Season.vdr", limit), bytes.substr(0, limit));
  }
}

TEST_F(TextFileTest, FailuresRaiseTheFileErrors) {
  WriteRaw("locked.txt", "keep");
  ::chmod((dir / "locked.txt").c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { ReadTextFile(dir / "missing.txt"); }), 53);
  EXPECT_EQ(ErrorOf([&] { ReadTextFile(dir / "no folder/missing.txt"); }), 76);
  EXPECT_EQ(ErrorOf([&] { WriteTextFile(dir / "no folder/new.txt", "x"); }), 76);
  EXPECT_EQ(ErrorOf([&] { WriteTextFile(dir / "locked.txt", "x"); }), 75);
  EXPECT_EQ(ErrorOf([&] { AppendTextFile(dir / "locked.txt", "x"); }), 75);
  EXPECT_EQ(ErrorOf([&] { WriteBinaryFile(dir / "locked.txt", "x"); }), 75);
  EXPECT_EQ(ErrorOf([&] { ReadTextFile(dir.path().string()); }), 75);
  EXPECT_EQ(ReadRaw("locked.txt"), "keep");
}

}  // namespace
}  // namespace vb
