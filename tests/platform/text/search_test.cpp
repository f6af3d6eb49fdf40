// Finding, replacing and comparing texts, exactly and ignoring case.
#include <gtest/gtest.h>

#include "platform/text/search.h"
#include "platform/vb_error.h"

namespace vb {
namespace {

// One InStr call: a 1-based start in characters, the text, what to find, the comparison, and the
// expected 1-based character position, with 0 for none.
struct InStrCase {
  long start;
  const char* text;
  const char* find;
  CompareMethod compare;
  long expected;
};

class InStrTest : public testing::TestWithParam<InStrCase> {};

TEST_P(InStrTest, FindsTheCharacterPosition) {
  const auto& c = GetParam();
  EXPECT_EQ(InStr(c.start, c.text, c.find, c.compare), c.expected) << c.text << " / " << c.find;
}

// Positions count characters, not bytes: "[" in "Année [12]" is at 7 though it is the eighth byte.
// A start past the last character finds nothing, and an empty find returns the start itself. With
// text comparison, searching for "école" from 2 skips the capitals at 1 and hits the lower-case
// word at 7.
INSTANTIATE_TEST_SUITE_P(
    Table, InStrTest,
    testing::Values(InStrCase{1, "Dallas - 21", " - ", vbBinaryCompare, 7},
                    InStrCase{1, "abcabc", "c", vbBinaryCompare, 3}, InStrCase{4, "abcabc", "c", vbBinaryCompare, 6},
                    InStrCase{7, "abcabc", "c", vbBinaryCompare, 0}, InStrCase{1, "abc", "C", vbBinaryCompare, 0},
                    InStrCase{1, "abc", "C", vbTextCompare, 3},
                    InStrCase{1, "Année [12]", "[", vbBinaryCompare, 7},
                    InStrCase{1, "ÉCOLE école", "école", vbTextCompare, 1},
                    InStrCase{2, "ÉCOLE école", "école", vbTextCompare, 7},
                    InStrCase{1, "abc", "", vbBinaryCompare, 1}, InStrCase{2, "abc", "", vbBinaryCompare, 2},
                    InStrCase{1, "", "a", vbBinaryCompare, 0}, InStrCase{1, "ab", "abc", vbTextCompare, 0}));

// Without a start the search begins at 1. Each "€" counts as one character though it takes three
// bytes, so "x" is at 3.
TEST(SearchTest, InStrWithoutStartBeginsAtTheFirstCharacter) {
  EXPECT_EQ(InStr("Tms: 5", ":"), 4);
  EXPECT_EQ(InStr("€€x", "x"), 3);
}

// FAIL is reached only if InStr returns instead of throwing; the catch then checks the VbError
// number.
TEST(SearchTest, InStrStartBelowOneRaisesError5) {
  try {
    InStr(0, "abc", "a");
    FAIL();
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 5);
  }
}

// A start of -1 searches from the end. A match must end at or before start: in "abcabc" the second
// "abc" ends at 6, so with start 5 only the one at 1 counts. An empty find gives the start, here
// the length 3, and a start past the end gives 0.
TEST(SearchTest, InStrRevFindsTheLastMatchEndingByStart) {
  struct Case {
    const char* text;
    const char* find;
    long start;
    CompareMethod compare;
    long expected;
  } cases[] = {
      {"C:\\Vandreth\\Season.vdr", "\\", -1, vbBinaryCompare, 12},
      {"abcabc", "abc", -1, vbBinaryCompare, 4},
      {"abcabc", "abc", 5, vbBinaryCompare, 1},
      {"abcabc", "ABC", -1, vbTextCompare, 4},
      {"ééx", "é", -1, vbBinaryCompare, 2},
      {"abc", "z", -1, vbBinaryCompare, 0},
      {"abc", "", -1, vbBinaryCompare, 3},
      {"abc", "a", 9, vbBinaryCompare, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(InStrRev(c.text, c.find, c.start, c.compare), c.expected) << c.text;
}

// The result begins at start, so the characters before it are dropped: "a-b-c-d" from 3 gives
// "bcd". A count of -1 replaces every match, while 2 replaces only the first two. Matches are
// taken from the left without overlap, so "aaa" with "aa" gives "ba". An empty find leaves the
// text unchanged.
TEST(SearchTest, ReplaceFollowsVbStartAndCount) {
  struct Case {
    const char* text;
    const char* find;
    const char* with;
    long start;
    long count;
    CompareMethod compare;
    const char* expected;
  } cases[] = {
      {"O'Brien's", "'", "''", 1, -1, vbBinaryCompare, "O''Brien''s"},
      {"a-b-c-d", "-", "+", 1, 2, vbBinaryCompare, "a+b+c-d"},
      {"a-b-c-d", "-", "", 3, -1, vbBinaryCompare, "bcd"},
      {"Week Week", "week", "W", 1, -1, vbTextCompare, "W W"},
      {"Week Week", "week", "W", 1, -1, vbBinaryCompare, "Week Week"},
      {"été été", "é", "e", 1, -1, vbBinaryCompare, "ete ete"},
      {"aaa", "aa", "b", 1, -1, vbBinaryCompare, "ba"},
      {"abc", "", "x", 1, -1, vbBinaryCompare, "abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Replace(c.text, c.find, c.with, c.start, c.count, c.compare), c.expected) << c.text;
}

// Binary comparison orders by code, so capitals come before small letters ("ABC" before "abc") and
// "é" comes after "z". SameText folds case, accented capitals included, but keeps accented and
// plain letters apart.
TEST(SearchTest, StrCompOrdersAndSameTextIgnoresCase) {
  EXPECT_EQ(StrComp("abc", "abd"), -1);
  EXPECT_EQ(StrComp("abc", "abc"), 0);
  EXPECT_EQ(StrComp("b", "a"), 1);
  EXPECT_EQ(StrComp("ABC", "abc"), -1);
  EXPECT_EQ(StrComp("ABC", "abc", vbTextCompare), 0);
  EXPECT_EQ(StrComp("a", "B", vbTextCompare), -1);
  EXPECT_EQ(StrComp("é", "z"), 1);  // beyond ASCII sorts after it
  EXPECT_TRUE(SameText("Year To Date", "YEAR TO DATE"));
  EXPECT_TRUE(SameText("Müller", "MÜLLER"));
  EXPECT_FALSE(SameText("Muller", "Müller"));
  EXPECT_FALSE(SameText("Bear", "Bears"));
}

// The general sort order: letters with accents go with their base letters, and no letter's case counts; an accent
// decides only between texts that are otherwise the same, and never makes them equal.
TEST(SearchTest, TextCompareFollowsTheGeneralSortOrder) {
  // Order -1 means a sorts before b, and 0 means the two are the same ignoring case.
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"Émile", "Zed", -1},     {"Jörg", "Jurgen", -1},  {"JÖRG", "jörg", 0},    {"Ørjan", "Peter", -1},
      {"Åsa", "Axel", -1},      {"Łukasz", "Marek", -1}, {"Ševčík", "Tomas", -1}, {"Straße", "Strasse", 1},
      {"Straße", "Strassen", -1}, {"Jorg", "Jörg", -1},  {"Jörg", "Jorge", -1},  {"Æsir", "Aesir", 1},
      {"Éclair", "éclair", 0},  {"abc", "ABD", -1},      {"Zoë", "zoe", 1},      {"", "a", -1},
      {"Week 10", "Week 9", -1}, {"Ann", "Anne", -1},    {"ΑΛΦΑ", "άλφα", -1},   {"ΆΛΦΑ", "άλφα", 0},
      {"ЖУК", "жук", 0},
  };
  // Each pair is checked both ways, so the order must be antisymmetric, and SameText must agree
  // with StrComp's equality. "Straße" sorts after "Strasse" but before "Strassen", so ß weighs as
  // "ss" and its form decides only last. "Week 10" sorts before "Week 9" because digits compare
  // one at a time. "ΑΛΦΑ" sorts before "άλφα" since only the accent differs, while "ΆΛΦΑ" equals
  // it.
  for (const auto& c : cases) {
    EXPECT_EQ(StrComp(c.a, c.b, vbTextCompare), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(StrComp(c.b, c.a, vbTextCompare), -c.order) << c.b << " vs " << c.a;
    EXPECT_EQ(SameText(c.a, c.b), c.order == 0) << c.a << " vs " << c.b;
  }
}

}  // namespace
}  // namespace vb

namespace vb {
namespace {

// Told by their sizes first: a text may take up to four bytes a character, and a stray byte is the letter it codes.
TEST(SearchTest, SameTextComparesTextsOfAnySizeIgnoringCase) {
  // "€€" has three times the bytes of "ab" yet the same two characters, which is within four bytes
  // a character, so size alone cannot settle that pair. "Jets" against five copies of itself falls
  // outside that bound.
  EXPECT_TRUE(SameText("\xC9", "é"));
  EXPECT_TRUE(SameText("€", "€"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("", "a"));
  EXPECT_FALSE(SameText("Jets", "Jets Jets Jets Jets Jets"));
  EXPECT_FALSE(SameText("€€", "ab"));
}

}  // namespace
}  // namespace vb
