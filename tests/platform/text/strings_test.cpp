// Slicing, trimming and case of UTF-8 texts, counted in characters.
#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "tests/support/error_of.h"

namespace vb {
namespace {

using test::ErrorOf;

// One Mid call and the text it must return; start counts characters from 1.
struct SliceCase {
  const char* text;
  long start;
  long length;  // -1: Mid without a length
  const char* mid;
};

class MidTest : public testing::TestWithParam<SliceCase> {};

TEST_P(MidTest, CutsAtCharacters) {
  const auto& c = GetParam();
  if (c.length < 0) EXPECT_EQ(Mid(c.text, c.start), c.mid);
  else EXPECT_EQ(Mid(c.text, c.start, c.length), c.mid);
}

// A start past the end gives the empty text whatever the length, and a length running past the end
// is clipped. "€1 – €2" from 3 for 3 gives " – ", where the dash is one character of three bytes.
// A length of 0 gives "".
INSTANTIATE_TEST_SUITE_P(Table, MidTest,
                         testing::Values(SliceCase{"Vandreth", 3, 2, "nd"}, SliceCase{"Vandreth", 1, 100, "Vandreth"},
                                         SliceCase{"Vandreth", 9, 1, ""}, SliceCase{"Vandreth", 20, 3, ""},
                                         SliceCase{"Vandreth", 5, -1, "reth"}, SliceCase{"Café au lait", 4, 1, "é"},
                                         SliceCase{"Café au lait", 5, -1, " au lait"},
                                         SliceCase{"€1 – €2", 3, 3, " – "}, SliceCase{"日本語", 2, 1, "本"},
                                         SliceCase{"", 1, 1, ""}, SliceCase{"abc", 2, 0, ""}));

// The emoji takes four bytes yet counts as one character. A byte that starts no valid sequence
// counts as one on its own, so "\xE9t\xE9" has three.
TEST(StringsTest, LenCountsCharactersNotBytes) {
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Len("Week 3"), 6);
  EXPECT_EQ(Len("Müller"), 6);
  EXPECT_EQ(Len("€"), 1);
  EXPECT_EQ(Len("😀x"), 2);
  EXPECT_EQ(Len("\xE9t\xE9"), 3);  // stray Windows-1252 bytes count one each
}

// The copying and the view forms must give the same text. A count beyond the text returns all of
// it, and 0 returns nothing.
TEST(StringsTest, LeftAndRightCutAtCharacters) {
  struct Case {
    const char* text;
    long n;
    const char* left;
    const char* right;
  } cases[] = {
      {"Dallas Cowboys  7", 13, "Dallas Cowboy", "as Cowboys  7"},
      {"Señor", 3, "Señ", "ñor"},
      {"ab", 5, "ab", "ab"},
      {"ab", 0, "", ""},
      {"", 2, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Left(c.text, c.n), c.left) << c.text;
    EXPECT_EQ(Right(c.text, c.n), c.right) << c.text;
    EXPECT_EQ(LeftView(c.text, c.n), c.left) << c.text;
    EXPECT_EQ(RightView(c.text, c.n), c.right) << c.text;
  }
}

// A negative count, a start below 1, a negative Space length and Asc of the empty text each raise
// error 5 instead of giving an empty result.
TEST(StringsTest, NegativeLengthsAndStartsBelowOneRaiseError5) {
  EXPECT_EQ(ErrorOf([] { Left("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { Right("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { LeftView("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { RightView("abc", -1); }), 5);
  EXPECT_EQ(ErrorOf([] { Mid("abc", 0); }), 5);
  EXPECT_EQ(ErrorOf([] { Mid("abc", 1, -1); }), 5);
  EXPECT_EQ(ErrorOf([] { Space(-1); }), 5);
  EXPECT_EQ(ErrorOf([] { Asc(""); }), 5);
}

// Only the space character is trimmed: tabs stay, and so do blanks between words.
TEST(StringsTest, TrimRemovesBlanksOnly) {
  struct Case {
    const char* text;
    const char* trim;
    const char* ltrim;
    const char* rtrim;
  } cases[] = {
      {"  Bears  ", "Bears", "Bears  ", "  Bears"},
      {"\tBears \t", "\tBears \t", "\tBears \t", "\tBears \t"},
      {" a b ", "a b", "a b ", " a b"},
      {"    ", "", "", ""},
      {"", "", "", ""},
      {" é ", "é", "é ", " é"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.text), c.trim) << '[' << c.text << ']';
    EXPECT_EQ(LTrim(c.text), c.ltrim) << '[' << c.text << ']';
    EXPECT_EQ(RTrim(c.text), c.rtrim) << '[' << c.text << ']';
    EXPECT_EQ(TrimView(c.text), c.trim) << '[' << c.text << ']';
    EXPECT_EQ(LTrimView(c.text), c.ltrim) << '[' << c.text << ']';
    EXPECT_EQ(RTrimView(c.text), c.rtrim) << '[' << c.text << ']';
  }
}

// Case mapping covers letters past ASCII, including ÿ and Ÿ, whose code points lie in different
// blocks. ß has no single capital and stays as it is, as do × and ÷, which are not letters.
TEST(StringsTest, CaseCoversLatinGreekAndCyrillic) {
  EXPECT_EQ(UCase("Green Bay 49ers"), "GREEN BAY 49ERS");
  EXPECT_EQ(LCase("Green Bay 49ERS"), "green bay 49ers");
  EXPECT_EQ(UCase("crème brûlée ÿ"), "CRÈME BRÛLÉE Ÿ");
  EXPECT_EQ(LCase("ÀÉÎÕÜ ÆØ Ÿ"), "àéîõü æø ÿ");
  EXPECT_EQ(UCase("łódź"), "ŁÓDŹ");
  EXPECT_EQ(LCase("ŁÓDŹ"), "łódź");
  EXPECT_EQ(UCase("αβγ привет"), "ΑΒΓ ПРИВЕТ");
  EXPECT_EQ(UCase("ß × ÷"), "ß × ÷");
}

// StringOf repeats only the first character of a text, so "€x" gives "€€€". Given a code instead,
// 42 gives "*".
TEST(StringsTest, BuildersRepeatOneCharacter) {
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
  EXPECT_EQ(StringOf(4, "-"), "----");
  EXPECT_EQ(StringOf(3, "€x"), "€€€");
  EXPECT_EQ(StringOf(2, 42), "**");
}

// Chr and Asc map through the Windows code page and write UTF-8: 128 is "€" and 233 is "é". A
// character the page lacks comes back from Asc as '?', while AscW and ChrW use the Unicode code
// point.
TEST(StringsTest, ChrAndAscUseTheWindowsCodePage) {
  EXPECT_EQ(Chr(13) + Chr(10), vbCrLf);
  EXPECT_EQ(Chr(9), vbTab);
  EXPECT_EQ(Chr(34), "\"");
  EXPECT_EQ(Chr(128), "€");
  EXPECT_EQ(Chr(233), "é");
  EXPECT_EQ(Asc("A"), 65);
  EXPECT_EQ(Asc("€uro"), 128);
  EXPECT_EQ(Asc("é"), 233);
  EXPECT_EQ(Asc("日"), '?');
  EXPECT_EQ(AscW("日"), 0x65E5);
  EXPECT_EQ(ChrW(0x65E5), "日");
}

// The overwrite never goes past the text's character count: in "café" from 3 only two characters
// remain, so "XYZW" gives "caXY". The length argument of 1 takes only one "é" of "éé". The
// character count stays 3 while the byte size grows.
TEST(StringsTest, SetMidOverwritesWithoutChangingTheLength) {
  std::string s = "Week 1 Totals";
  SetMid(s, 6, "9");
  EXPECT_EQ(s, "Week 9 Totals");
  std::string t = "café";
  SetMid(t, 3, 5, "XYZW");
  EXPECT_EQ(t, "caXY");
  std::string u = "abc";
  SetMid(u, 2, 1, "éé");
  EXPECT_EQ(u, "aéc");
}

}  // namespace
}  // namespace vb
