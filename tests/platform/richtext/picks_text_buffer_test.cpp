// The plain-text buffer: loading, the search ignoring case, and the selection read and replaced.
#include "platform/richtext/picks_text_buffer.h"

#include <gtest/gtest.h>

#include "platform/text/strings.h"
#include "platform/vb_error.h"
#include "tests/support/temp_folders.h"

namespace vb {
namespace {

struct FindCase {
  const char* text;
  const char* what;
  long start;
  bool wholeWord;
  long expected;
};

class PicksTextBufferFind : public testing::TestWithParam<FindCase> {};

// After a hit, the selection starts at the returned position and spans the needle, so a later
// SetSelText replaces exactly what was found.
TEST_P(PicksTextBufferFind, FindsTheFirstHitFromTheStartAndSelectsIt) {
  const FindCase& c = GetParam();
  PicksTextBuffer buffer;
  buffer.SetText(c.text);
  EXPECT_EQ(buffer.Find(c.what, c.start, c.wholeWord), c.expected) << c.text << " / " << c.what;
  // Only a hit is checked against the selection here; a miss leaving it alone is tested in
  // AMissedFindKeepsTheSelection.
  if (c.expected >= 0) {
    EXPECT_EQ(buffer.SelStart(), c.expected);
    EXPECT_EQ(buffer.SelLength(), Len(c.what));
  }
}

// Whole-word rows traced: in "Chiefs 4 Chi 2" the hit at 0 is followed by 'e', so it is passed
// over for 9; in "x15 5" the '5' at 2 follows '1', a word character, so 4 is taken; in "Jets [5]"
// the '[' at 5 and ']' at 7 bound the word at 6. In "ÉCOLE école" the start of 1 skips the first
// word, and the second matches at 6 even though its 'é' differs in case.
INSTANTIATE_TEST_SUITE_P(
    Table, PicksTextBufferFind,
    testing::Values(FindCase{"Bears 5 Lions 3", "LIONS", 0, false, 8},   // ignoring case
                    FindCase{"Chiefs 4 Chi 2", "chi", 0, false, 0},       // anywhere: inside a word
                    FindCase{"Chiefs 4 Chi 2", "chi", 0, true, 9},        // whole word: past "Chiefs"
                    FindCase{"Chiefs 4", "chi", 0, true, -1},
                    FindCase{"x15 5", "5", 0, true, 4},                   // digits are word characters
                    FindCase{"x15 5", "5", 0, false, 2},
                    FindCase{"Jets [5]", "5", 0, true, 6},                // brackets are boundaries
                    FindCase{"Jets_5", "Jets", 0, true, 0},               // so is the underscore
                    FindCase{"Bills 2 Bills 7", "bills", 1, false, 8},    // from a later start
                    FindCase{"Bills 2", "bills", 7, false, -1},           // a start at the end finds nothing
                    FindCase{"Bills", "", 0, false, -1},                  // an empty text is never found
                    FindCase{"Année 12", "12", 0, true, 6},               // positions count characters
                    FindCase{"ÉCOLE école", "école", 1, true, 6}));

// The search a parse makes for every name: the first whole word, else the first hit anywhere, selected either way.
TEST(PicksTextBuffer, FindWordElseAnywhereTakesTheFirstWholeWordElseTheFirstHit) {
  // The text has "chi" inside a word at 0 and as whole words at 9 and 15; the first whole word
  // wins over the earlier inside-word hit.
  PicksTextBuffer buffer;
  buffer.SetText("Chiefs 4 Chi 2 chi 5");
  EXPECT_EQ(buffer.FindWordElseAnywhere(PicksTextBuffer::Needle("CHI")), 9);
  EXPECT_EQ(buffer.SelStart(), 9);
  EXPECT_EQ(buffer.SelLength(), 3);
  // No whole word "chi" exists here, so the search falls back to the first hit anywhere, inside
  // "Chiefs".
  buffer.SetText("Chiefs 4 Chicago 2");
  EXPECT_EQ(buffer.FindWordElseAnywhere(PicksTextBuffer::Needle("chi")), 0);
  EXPECT_EQ(buffer.SelLength(), 3);
  // A needle found nowhere returns -1 and leaves the selection where the previous hit put it.
  EXPECT_EQ(buffer.FindWordElseAnywhere(PicksTextBuffer::Needle("Lions")), -1);
  EXPECT_EQ(buffer.SelStart(), 0);
  // The text's "\n" is stored as "\r\n", so the needle must be built the same way to match: b, a,
  // y, CR, LF, a, r, e, a gives the 9 selected characters.
  buffer.SetText("Bay\nArea 3");  // a needle's line break is CR LF, as the text's
  EXPECT_EQ(buffer.FindWordElseAnywhere(PicksTextBuffer::Needle("bay\narea")), 0);
  EXPECT_EQ(buffer.SelLength(), 9);
}

// The stored text is "Année 12\r\nBears", 15 characters: position 8 is the CR, so a run of 3 from
// 8 takes CR, LF and 'B'; from 11 only "ears" remains, and a start past the end reads empty.
TEST(PicksTextBuffer, CharsReadsARunClampedToTheTextAndKeepsTheSelection) {
  PicksTextBuffer buffer;
  buffer.SetText("Année 12\nBears");
  buffer.SetSelStart(3);
  EXPECT_EQ(buffer.Chars(6, 2), "12");
  EXPECT_EQ(buffer.Chars(8, 3), "\r\nB");
  EXPECT_EQ(buffer.Chars(11, 99), "ears");
  EXPECT_EQ(buffer.Chars(20, 2), "");
  EXPECT_EQ(buffer.SelStart(), 3);
}

// Holds(part, start, length) asks whether the part appears within the run of that length from
// start, ignoring case. In "Année: Bears 5 Lions" the word "Bears" fills positions 7 to 11, and
// "Lions" starts at 15, outside the run 0 to 13.
TEST(PicksTextBuffer, HoldsTellsWhetherAPartStandsInARunAndKeepsTheSelection) {
  PicksTextBuffer buffer;
  buffer.SetText("Année: Bears 5 Lions");
  buffer.SetSelStart(2);
  EXPECT_TRUE(buffer.Holds(FoldedPart("BEARS"), 7, 5));
  EXPECT_FALSE(buffer.Holds(FoldedPart("BEARS"), 7, 4));  // the part must end inside the run
  EXPECT_FALSE(buffer.Holds(FoldedPart("lions"), 0, 14));
  EXPECT_TRUE(buffer.Holds(FoldedPart("année"), 0, 5));
  EXPECT_TRUE(buffer.Holds(FoldedPart(""), 19, 1));   // an empty part stands in any run of a character
  // A zero-length run holds nothing, not even the empty part.
  EXPECT_FALSE(buffer.Holds(FoldedPart(""), 3, 0));
  EXPECT_EQ(buffer.SelStart(), 2);
}

TEST(PicksTextBuffer, AMissedFindKeepsTheSelection) {
  PicksTextBuffer buffer;
  buffer.SetText("Bears 5");
  buffer.SetSelStart(2);
  buffer.SetSelLength(3);
  EXPECT_EQ(buffer.Find("Lions"), -1);
  EXPECT_EQ(buffer.SelStart(), 2);
  EXPECT_EQ(buffer.SelLength(), 3);
}

// Replacing the selected "12" with two blanks keeps the text at 14 characters, so later positions
// do not shift; the caret lands at the end of the insert (6 + 2 = 8) with nothing selected.
TEST(PicksTextBuffer, SelectionIsReadAndReplaced) {
  PicksTextBuffer buffer;
  buffer.SetText("Bears 12 Lions");
  buffer.SetSelStart(6);
  buffer.SetSelLength(2);
  EXPECT_EQ(buffer.SelText(), "12");
  buffer.SetSelText("  ");  // the parser's blanking keeps the length
  EXPECT_EQ(buffer.Text(), "Bears    Lions");
  EXPECT_EQ(buffer.SelStart(), 8);
  EXPECT_EQ(buffer.SelLength(), 0);
  buffer.SetSelStart(0);
  buffer.SetSelLength(5);
  // Replacing 5 characters with 13 moves everything after them 8 places, so "Lions" goes from 9 to
  // 17.
  buffer.SetSelText("Chicago Bears");
  EXPECT_EQ(buffer.Text(), "Chicago Bears    Lions");
  EXPECT_EQ(buffer.Find("lions"), 17);  // the search sees the replaced text
}

// With "Jets", 4 characters, a length of 10 from position 2 is cut to the 2 left; a start of 9 is
// cut to 4, the end, and the length to 0; loading new text puts the start back at 0.
TEST(PicksTextBuffer, SelectionStaysInsideTheText) {
  PicksTextBuffer buffer;
  buffer.SetText("Jets");
  buffer.SetSelStart(2);
  buffer.SetSelLength(10);
  EXPECT_EQ(buffer.SelLength(), 2);
  EXPECT_EQ(buffer.SelText(), "ts");
  buffer.SetSelStart(9);
  EXPECT_EQ(buffer.SelStart(), 4);
  EXPECT_EQ(buffer.SelLength(), 0);
  buffer.SetText("Lions");
  EXPECT_EQ(buffer.SelStart(), 0);
}

// Each of LF, CR LF and lone CR becomes one CR LF pair: 7 + 7 + 6 + 7 characters of text plus 3
// pairs gives 33.
TEST(PicksTextBuffer, EveryLineBreakReadsAsCarriageReturnAndLineFeed) {
  PicksTextBuffer buffer;
  buffer.SetText("Bears 5\nLions 3\r\nJets 2\rBills 1");
  EXPECT_EQ(buffer.Text(), "Bears 5\r\nLions 3\r\nJets 2\r\nBills 1");
  EXPECT_EQ(buffer.Length(), 33);
}

// A raw text to load and the text it must read back as after its line breaks are made CR LF.
struct LineBreakCase {
  const char* text;
  const char* read;
};

class PicksTextBufferLineBreaks : public testing::TestWithParam<LineBreakCase> {};

// Length must match the read-back text, so each converted break counts as two characters.
TEST_P(PicksTextBufferLineBreaks, EachReadsAsOnePairAtTheEndsAndSideBySide) {
  PicksTextBuffer buffer;
  buffer.SetText(GetParam().text);
  EXPECT_EQ(buffer.Text(), GetParam().read);
  EXPECT_EQ(buffer.Length(), Len(GetParam().read));
}

// A CR before CR LF stays a break of its own, and LF followed by CR is two breaks, not one
// reversed pair.
INSTANTIATE_TEST_SUITE_P(Table, PicksTextBufferLineBreaks,
                         testing::Values(LineBreakCase{"Jets 2\r", "Jets 2\r\n"},
                                         LineBreakCase{"\rJets 2", "\r\nJets 2"},
                                         LineBreakCase{"\n", "\r\n"},
                                         LineBreakCase{"Jets\r\r\n2", "Jets\r\n\r\n2"},
                                         LineBreakCase{"Jets\n\r2", "Jets\r\n\r\n2"},
                                         LineBreakCase{"Jets\n\n\r\n", "Jets\r\n\r\n\r\n"},
                                         LineBreakCase{"Bears", "Bears"}));

TEST(PicksTextBuffer, LoadsAFileAsPlainTextAndSavesItBack) {
  test::TempFolders folders;
  // A Windows-1252 e-mail: "Année" with the byte E9, lines ending in LF alone.
  const auto file = folders.Write("Ann.eml", "Ann\xE9" "e\nBears 5\n");
  PicksTextBuffer buffer;
  buffer.LoadFile(file.string());
  EXPECT_EQ(buffer.Text(), "Année\r\nBears 5\r\n");
  // "Année" (5) + CR LF (2) + "Bears 5" (7) + CR LF (2) = 16.
  EXPECT_EQ(buffer.Length(), 16);
  // The hit selects "Bears" at 7, which the next line replaces, so the reload must show "Lions"
  // with the accent and line breaks kept.
  EXPECT_EQ(buffer.Find("bears", 0, true), 7);
  buffer.SetSelText("Lions");
  const auto copy = folders.Root() / "copy.txt";
  buffer.SaveFile(copy.string());
  PicksTextBuffer again;
  again.LoadFile(copy.string());
  EXPECT_EQ(again.Text(), "Année\r\nLions 5\r\n");
}

// A failed load raises VbError with Number 53 and leaves the text loaded before it in place.
TEST(PicksTextBuffer, AMissingFileFailsWithFileNotFound) {
  test::TempFolders folders;
  PicksTextBuffer buffer;
  buffer.SetText("kept");
  try {
    buffer.LoadFile((folders.Root() / "none.txt").string());
    FAIL() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number, 53);
  }
  EXPECT_EQ(buffer.Text(), "kept");
}

}  // namespace
}  // namespace vb
