// Texts kept by character index and searched ignoring case: the hits as character positions whatever the bytes, the
// bounds of a search, and edits that move what follows them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/text/folded_text.h"
#include "platform/text/indexed_text.h"
#include "platform/text/search.h"

namespace vb {
namespace {

struct FoldedFindCase {
  const char* text;
  const char* part;
  std::size_t from;
  std::size_t to;
  long expected;
};
void PrintTo(const FoldedFindCase& c, std::ostream* os) { *os << c.text << " / " << c.part; }

class FoldedTextFind : public testing::TestWithParam<FoldedFindCase> {};

TEST_P(FoldedTextFind, GivesTheFirstHitAsACharacterPosition) {
  const FoldedFindCase& c = GetParam();
  EXPECT_EQ(FoldedText(c.text).Find(c.part, c.from, c.to), c.expected);
}

constexpr std::size_t End = std::string_view::npos;

INSTANTIATE_TEST_SUITE_P(
    Table, FoldedTextFind,
    testing::Values(FoldedFindCase{"Bears 5 LIONS 3", "lions", 0, End, 8},
                    FoldedFindCase{"ÉCOLE école", "école", 0, End, 0},          // Latin-1 letters fold
                    FoldedFindCase{"ÉCOLE école", "ÉCOLE", 1, End, 6},
                    FoldedFindCase{"Ann\xE9" "e 12", "12", 0, End, 6},           // a stray byte is one character
                    FoldedFindCase{"Ann\xC9" "e", "anné", 0, End, 0},             // and folds as its code point
                    FoldedFindCase{"€€ Jets", "JETS", 0, End, 3},
                    FoldedFindCase{"ΑΘΗΝΑ 7", "αθηνα", 0, End, 0},              // so do Greek capitals
                    FoldedFindCase{"Jets 5", "Jets", 1, End, -1},
                    FoldedFindCase{"Jets 5", "5", 0, 5, -1},                    // the hit must end before `to`
                    FoldedFindCase{"Jets 5", "5", 0, 6, 5},
                    FoldedFindCase{"Jets 5", "ts 5", 0, 5, -1},
                    FoldedFindCase{"Jets", "", 2, End, 2},                      // an empty part stands inside the text
                    FoldedFindCase{"Jets", "", 4, End, -1},
                    FoldedFindCase{"", "", 0, End, -1},
                    FoldedFindCase{"Jets", "x", 9, End, -1}));

// InStr ignoring case finds what the folded text finds, one position on.
TEST(FoldedText, IsHowInStrFindsIgnoringCase) {
  EXPECT_EQ(InStr(1, "Année [12] ANNÉE", "année", vbTextCompare), 1);
  EXPECT_EQ(InStr(2, "Année [12] ANNÉE", "année", vbTextCompare), 12);
  EXPECT_EQ(InStr(1, "Ann\xE9" "e", "ANNÉE", vbTextCompare), 1);
  EXPECT_EQ(InStr(1, "Bears", "lions", vbTextCompare), 0);
}

TEST(FoldedText, AnEditMovesTheHitsAfterIt) {
  FoldedText text("Bears 12 Lions 3");
  text.Replace(6, 2, "  ");  // as many bytes: nothing moves
  EXPECT_EQ(text.Find("lions"), 9);
  EXPECT_EQ(text.Find("12"), -1);
  text.Replace(0, 5, "Ours ÉTÉ");  // more characters, some of two bytes
  EXPECT_EQ(text.Find("été"), 5);
  EXPECT_EQ(text.Find("lions"), 12);
  text.Replace(5, 3, "x");
  EXPECT_EQ(text.Find("lions"), 10);
  EXPECT_EQ(text.Length(), 17u);
}

// With the byte pairs kept, a part the text lacks is told absent without a search: an edit that makes a pair, inside
// what it brings or against either neighbour, lets the part be found where it now stands.
TEST(FoldedText, KeptBytePairsFollowTheEditsThatMakeAPart) {
  FoldedText text("San1Diego Green2Bay ÉTÉ9x");
  text.KeepBytePairs();
  EXPECT_EQ(text.Find("san diego"), -1);
  EXPECT_EQ(text.Find("greenbay"), -1);
  EXPECT_EQ(text.Find("été x"), -1);
  text.Replace(3, 1, " ");  // the blank's pairs with both its neighbours are new
  EXPECT_EQ(text.Find("san diego"), 0);
  text.Replace(15, 1, "");  // a pair of the two neighbours of what is taken out
  EXPECT_EQ(text.Find("greenbay"), 10);
  text.Replace(22, 1, " ");  // after characters of two bytes
  EXPECT_EQ(text.Find("été x"), 19);
  text.Replace(0, 0, "Øst ");  // at the start, bringing a character of two bytes
  EXPECT_EQ(text.Find("øst san"), 0);
  EXPECT_EQ(text.Find("q"), -1);
  text.Replace(28, 0, "q");  // at the end
  EXPECT_EQ(text.Find("xq"), 27);
}

// The first character from `from` where the part's characters, folded, stand wholly before `to`: one character at a
// time, as the byte search must find it.
long FindByCharacters(const IndexedText& text, const IndexedText& part, std::size_t from, std::size_t to) {
  to = std::min(to, text.Length());
  if (part.Length() == 0) return from < to ? static_cast<long>(from) : -1;
  for (std::size_t at = from; at + part.Length() <= to; ++at) {
    std::size_t k = 0;
    while (k < part.Length() && text.At(at + k) == part.At(k)) ++k;
    if (k == part.Length()) return static_cast<long>(at);
  }
  return -1;
}

// Texts of a few letters, in both cases and of one or two bytes, searched for their own runs and for runs they lack,
// over every range, with the byte pairs kept and through edits: a part that the pairs or the length tell absent
// while it stands there shows here.
TEST(FoldedText, FindsWhatACharacterByCharacterSearchFinds) {
  const std::vector<std::string> letters = {"a", "B", "b", "É", "é", " ", "1", "ab", "\xC9"};
  std::mt19937 random(43);
  const auto some = [&](std::size_t most) {
    std::string made;
    for (std::size_t n = random() % (most + 1); n > 0; --n) made += letters[random() % letters.size()];
    return made;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string start = some(12);
    FoldedText text(start);
    text.KeepBytePairs();
    IndexedText plain(start);  // the same text, edited alike
    for (int edit = 0; edit < 3; ++edit) {
      const IndexedText folded(plain.Bytes(), IndexedText::Kept::LowerCase);
      for (int search = 0; search < 20; ++search) {
        const std::size_t at = random() % (folded.Length() + 1);
        const std::string part =
            search % 2 ? std::string(plain.Chars(at, random() % 5)) : some(3);  // a run it holds, or maybe lacks
        const IndexedText foldedPart(part, IndexedText::Kept::LowerCase);
        const std::size_t from = random() % (folded.Length() + 2);
        const std::size_t to = search % 3 ? random() % (folded.Length() + 2) : std::string_view::npos;
        EXPECT_EQ(text.Find(part, from, to), FindByCharacters(folded, foldedPart, from, to))
            << "\"" << plain.Bytes() << "\" / \"" << part << "\" from " << from << " to " << to;
      }
      const std::size_t at = random() % (plain.Length() + 1);
      const std::size_t length = random() % 3;
      const std::string added = some(3);
      text.Replace(at, length, added);
      plain.Replace(at, length, added);
    }
  }
}

TEST(IndexedText, ReachesEachCharacterByItsIndex) {
  IndexedText ascii("Jets 12");
  EXPECT_EQ(ascii.Chars(5, 2), "12");
  EXPECT_EQ(ascii.CharAt(5), 5u);
  IndexedText mixed("Ann\xE9" "e 12");  // the stray byte kept as the character é, in two bytes
  EXPECT_EQ(mixed.Bytes(), "Année 12");
  EXPECT_EQ(mixed.Length(), 8u);
  EXPECT_EQ(mixed.Chars(6, 2), "12");
  EXPECT_EQ(mixed.StartOf(6), 7u);
  EXPECT_EQ(mixed.CharAt(7), 6u);
  EXPECT_EQ(mixed.At(3), U'é');
  EXPECT_EQ(mixed.Chars(6, 99), "12");  // clamped to the text
}

TEST(IndexedText, AnEditOfAnAsciiTextMayBringCharactersOfMoreBytes) {
  IndexedText text("Jets 12 Bills 3");
  text.Replace(0, 4, "Ôtés");
  EXPECT_EQ(text.Bytes(), "Ôtés 12 Bills 3");
  EXPECT_EQ(text.Length(), 15u);
  EXPECT_EQ(text.Chars(5, 2), "12");
  EXPECT_EQ(text.CharAt(text.StartOf(8)), 8u);
  text.Replace(5, 2, "\xE9");  // a stray byte, kept as é
  EXPECT_EQ(text.Bytes(), "Ôtés é Bills 3");
  EXPECT_EQ(text.Chars(7, 5), "Bills");
  IndexedText lower("BEARS", IndexedText::Kept::LowerCase);
  lower.Replace(0, 1, "Ö");
  EXPECT_EQ(lower.Bytes(), "öears");
}

// Made from a text indexed already, as SetText makes them, each is the text the constructor keeps: the same bytes
// and the same index, for letters of two bytes, signs of three that keep their case (Kelvin, Ohm) and a byte that
// starts no valid sequence.
TEST(IndexedText, AdoptedAndLowerCasedTextsAreThoseTheConstructorKeeps) {
  const std::string texts[] = {"",          "Jets 12 BEARS",           "ÉCOLE Année 7 €",  "İSTANBUL 3",
                               "\u212A 5 k", "\u2126MEGA \u03A9", "Ann\xC9" "e 12 \xFF", "Ωx\nЖ"};
  for (const std::string& text : texts) {
    const IndexedText adopted = IndexedText::Adopting(text);
    const IndexedText kept(text);
    EXPECT_EQ(adopted.Bytes(), kept.Bytes()) << text;
    const IndexedText lowered = adopted.LowerCased();
    const IndexedText lower(text, IndexedText::Kept::LowerCase);
    EXPECT_EQ(lowered.Bytes(), lower.Bytes()) << text;
    ASSERT_EQ(adopted.Length(), kept.Length()) << text;
    ASSERT_EQ(lowered.Length(), lower.Length()) << text;
    for (std::size_t at = 0; at <= kept.Length(); ++at) {
      EXPECT_EQ(adopted.StartOf(at), kept.StartOf(at)) << text << " at " << at;
      EXPECT_EQ(lowered.StartOf(at), lower.StartOf(at)) << text << " at " << at;
    }
  }
  // The lowered text is edited as the constructor's would be.
  IndexedText lowered = IndexedText::Adopting("ÉCOLE 12").LowerCased();
  lowered.Replace(0, 1, "Ö");
  EXPECT_EQ(lowered.Bytes(), "öcole 12");
  EXPECT_EQ(lowered.Chars(6, 2), "12");
}

}  // namespace
}  // namespace vb
