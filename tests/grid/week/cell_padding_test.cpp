// The one fitting rule every padded cell text shares.
#include <gtest/gtest.h>

#include "fake_measure.h"
#include "grid/week/cell_padding.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

using test::Cell;
using test::FixedPitch;

// One table row: the candidate blank counts in the order tried, the cell and margin, and the count
// whose text should come back.
struct PadCase {
  const char* name;
  int cellWidth;
  int margin;
  std::vector<int> counts;
  int expectedCount;
};
// PrintTo lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

class PadToCellWidthTest : public ::testing::TestWithParam<PadCase> {};

// "ab" + n blanks + "c" at 100 twips a character.
TEST_P(PadToCellWidthTest, TakesTheFirstCandidateThatReachesTheCellLessTheMargin) {
  // At 100 twips a character the text is (3 + n) * 100 wide. ExactlyReached aims at 1000 - 200 =
  // 800 and n = 5 gives exactly 800; with a margin of 250 the aim is 750, 4 gives only 700 and 5
  // wins again. With counts 1, 9, 10, the 9 gives 1200 and is taken before 10 is tried.
  const PadCase& c = GetParam();
  const auto textFor = [](int n) { return "ab" + vb::Space(n) + "c"; };
  const std::string text = PadToCellWidth(c.counts, textFor, Cell(FixedPitch(100), c.cellWidth), c.margin);
  EXPECT_EQ(text, textFor(c.expectedCount));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadToCellWidthTest,
    ::testing::Values(PadCase{"ExactlyReached", 1000, 200, {1, 2, 3, 4, 5, 6, 7}, 5},
                      PadCase{"JustOverTheTarget", 1000, 250, {1, 2, 3, 4, 5, 6, 7}, 5},
                      PadCase{"FirstAlreadyWideEnough", 1000, 900, {3, 4, 5}, 3},
                      PadCase{"NoneReachesTakesTheLast", 5000, 0, {1, 2, 3}, 3},
                      PadCase{"OrderIsKeptNotSorted", 1000, 200, {1, 9, 10}, 9},
                      PadCase{"SingleCandidate", 100, 0, {4}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// For each width and margin the text either stops at the 26-blank cap or reaches the cell, and one
// blank fewer does not, so the first count that reaches is the one taken.
TEST(PadToCellWidth, NeverWiderThanNeeded) {
  const auto textFor = [](int n) { return std::string("Team") + vb::Space(n) + "7"; };
  for (int width = 600; width <= 3000; width += 37) {
    for (int margin : {PickTextMargin, WinnerTextMargin, YtdTextMargin, WeekScoreTemplateMargin}) {
      const CellFit cell = Cell(FixedPitch(90), width);
      const std::string text = PadToCellWidth(CountRange(1, 26), textFor, cell, margin);
      // "Team" and "7" are five characters, so what remains of the length is the blank count.
      const int blanks = static_cast<int>(text.size()) - 5;
      const bool capHit = blanks == 26;
      EXPECT_TRUE(capHit || test::Reaches(text, cell, margin)) << width << " " << margin;
      if (blanks > 1) {
        EXPECT_FALSE(test::Reaches(textFor(blanks - 1), cell, margin)) << width << " " << margin;
      }
    }
  }
}

// Ten blanks at 100 twips first reach a 1000-twip cell with no margin, so exactly ten measures
// show that each candidate up to the first reaching one is measured once and none after it.
TEST(PadToCellWidth, MeasuresOnlyUntilATextReaches) {
  int measured = 0;
  const CellFit cell{[&](const std::string& text) {
                       ++measured;
                       return static_cast<int>(text.size()) * 100;
                     },
                     1000};
  PadToCellWidth(CountRange(1, 26), [](int n) { return vb::Space(n); }, cell, 0);
  EXPECT_EQ(measured, 10);
}

// Halving must pick what trying each count in turn picks, for every cell width, margin and run of counts, with at
// most ceil(log2(n + 1)) measures.
TEST(PadRisingToCellWidth, PicksWhatTryingEachCountPicksWithFewerMeasures) {
  // PadRisingToCellWidth is checked against PadToCellWidth on runs with a gap, a single count and
  // two counts, over widths 0 to 4000 and three margins.
  const auto textFor = [](int n) { return std::string("Team") + vb::Space(n) + "17"; };
  const std::vector<std::vector<int>> runs = {CountRange(1, 26), {1, 9, 10, 11, 12}, {7}, CountRange(5, 6)};
  for (const auto& counts : runs) {
    for (int width = 0; width <= 4000; width += 23) {
      for (int margin : {0, PickTextMargin, YtdTextMargin}) {
        int measured = 0;
        const CellFit counted{[&](const std::string& text) {
                                ++measured;
                                return test::Proportional()(text);
                              },
                              width};
        // The reference gets its own measure so its measuring is not added to the count.
        const CellFit plain{test::Proportional(), width};
        EXPECT_EQ(PadRisingToCellWidth(counts, textFor, counted, margin), PadToCellWidth(counts, textFor, plain, margin))
            << counts.size() << " counts, width " << width << ", margin " << margin;
        // bound is ceil(log2(n + 1)): for 26 counts 2^5 = 32 is the first power reaching 27, so at
        // most 5 measures; a single count allows one.
        int bound = 0;
        while ((std::size_t{1} << bound) < counts.size() + 1) ++bound;
        EXPECT_LE(measured, bound) << counts.size() << " counts, width " << width;
      }
    }
  }
}

// With no candidate there is no last count to fall back on, so the result is empty.
TEST(PadRisingToCellWidth, NoCountsGiveNoText) {
  EXPECT_EQ(PadRisingToCellWidth({}, [](int n) { return vb::Space(n); }, Cell(FixedPitch(100), 1000), 0), "");
}

struct WithinCase {
  const char* name;
  std::vector<int> counts;
  int fewest;
  int most;
  std::vector<int> expected;
};
void PrintTo(const WithinCase& c, std::ostream* os) { *os << c.name; }

class CountsWithinTest : public ::testing::TestWithParam<WithinCase> {};

TEST_P(CountsWithinTest, KeepsTheCountsWithinTheBounds) {
  const WithinCase& c = GetParam();
  EXPECT_EQ(CountsWithin(c.counts, c.fewest, c.most), c.expected);
}

// Counts outside fewest..most are dropped and the rest keep their order; when none is left the
// bound they broke stands alone, and when fewest is above most, as 6 against 3, fewest wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountsWithinTest,
    ::testing::Values(WithinCase{"Unbounded", {1, 5, 6}, 0, 100, {1, 5, 6}},
                      WithinCase{"FewestDropsTheSmallOnes", {1, 3, 4, 5, 6}, 5, 100, {5, 6}},
                      WithinCase{"MostDropsTheLargeOnes", {3, 4, 5, 6}, 0, 4, {3, 4}},
                      WithinCase{"EditorOrderKeepsItsOrder", {1, 8, 9}, 4, 100, {8, 9}},
                      WithinCase{"AllTooLargeGivesTheMost", {10, 11}, 0, 4, {4}},
                      WithinCase{"AllTooSmallGivesTheFewest", {1, 2}, 5, 10, {5}},
                      WithinCase{"FewestWinsOverMost", {1, 2}, 6, 3, {6}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends are included, and a start above the end gives an empty list.
TEST(CountRange, CountsUpInclusive) {
  EXPECT_EQ(CountRange(3, 6), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(CountRange(2, 2), (std::vector<int>{2}));
  EXPECT_TRUE(CountRange(3, 2).empty());
}

}  // namespace
}  // namespace vd
