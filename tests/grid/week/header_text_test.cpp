// A player's header cells: the week result and the year to date.
#include <gtest/gtest.h>

#include "fake_measure.h"
#include "grid/week/cell_text.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

using test::Cell;
using test::FixedPitch;
using test::Proportional;

// The template is "  Tms: 2Pts: 2 " followed by blanks until it reaches the column less
// WeekScoreTemplateMargin. At 50 twips a character that takes 30 characters; the 100-twip row
// stops at 20, the length its name ties to the longest result, and the 10-twip row stops at 45
// however narrow the font.
TEST(MeasureWeekScoreTemplate, GrowsUntilTheColumnLessTheMargin) {
  const struct {
    const char* name;
    TextMeasure measure;
    int columnWidth;
    long length;
  } table[] = {
      {"WideFontStillLeavesRoomForTheLongestResult", FixedPitch(100), StandardColumnWidth, 20},
      {"GrowsToTheWidth", FixedPitch(50), StandardColumnWidth, 30},
      {"WiderColumn", FixedPitch(100), 3000, 29},
      {"StopsAfter31Blanks", FixedPitch(10), StandardColumnWidth, 45},
  };
  for (const auto& row : table) {
    const std::string text = MeasureWeekScoreTemplate(row.measure, row.columnWidth);
    EXPECT_EQ(vb::Len(text), row.length) << row.name;
    EXPECT_TRUE(text.starts_with("  Tms: 2Pts: 2 ")) << row.name;
    // Mid is 1-based, so position 15 is the prefix's own trailing blank, and everything from there
    // must be blank.
    EXPECT_EQ(vb::Trim(vb::Mid(text, 15)), "") << row.name;
  }
}

TEST(MeasureWeekScoreTemplate, ProportionalFontReachesTheWidth) {
  const std::string text = MeasureWeekScoreTemplate(Proportional());
  // The text must reach the target and lose it when one character is dropped, so growth stops at
  // the first length that reaches.
  EXPECT_GE(Proportional()(text), StandardColumnWidth - WeekScoreTemplateMargin);
  EXPECT_LT(Proportional()(vb::Left(text, vb::Len(text) - 1)), StandardColumnWidth - WeekScoreTemplateMargin);
}

class WeekScoreTextTest : public ::testing::TestWithParam<int> {};

// Every result reads back, and is three characters shorter than any template the measure can give.
TEST_P(WeekScoreTextTest, ReadsBackAndIsThreeShorterThanTheTemplate) {
  // Teams and points run from one to three digits, so the blanks between the parts must change to
  // hold the length at templateLength - 3 while both numbers still read back.
  const int templateLength = GetParam();
  for (int teams : {1, 3, 9, 10, 17}) {
    for (int points : {0, 1, 17, 99, 100, 153}) {
      const std::string text = WeekScoreText(teams, points, templateLength);
      SCOPED_TRACE(text);
      EXPECT_TRUE(text.starts_with("Tms: " + std::to_string(teams) + " "));
      EXPECT_TRUE(text.ends_with(" Pts: " + std::to_string(points)));
      EXPECT_EQ(vb::Len(text), templateLength - 3);
      EXPECT_EQ(WeekScoreTeams(text), teams);
      EXPECT_EQ(WeekScorePoints(text), points);
    }
  }
}

// 20, 30 and 45 are lengths the template table above produces.
INSTANTIATE_TEST_SUITE_P(Templates, WeekScoreTextTest, ::testing::Values(20, 24, 30, 45));

// 17 teams and 153 points is the widest pair these tests use; for each measured template it still
// comes out three characters short.
TEST(WeekScoreText, TheLongestResultIsThreeShorterThanTheTemplate) {
  for (const TextMeasure& measure : {FixedPitch(100), FixedPitch(60), Proportional(), FixedPitch(10)}) {
    const std::string templ = MeasureWeekScoreTemplate(measure);
    const std::string text = WeekScoreText(17, 153, static_cast<int>(vb::Len(templ)));
    EXPECT_EQ(vb::Len(text), vb::Len(templ) - 3) << text;
    EXPECT_EQ(WeekScoreTeams(text), 17);
    EXPECT_EQ(WeekScorePoints(text), 153);
  }
}

// Templates of 0, 10 and 17 are too short for the three-less length, so the text must run longer,
// yet both numbers still read back.
TEST(WeekScoreText, TooShortATemplateStillReadsBack) {
  for (int templateLength : {0, 10, 17}) {
    for (int teams : {1, 17}) {
      const std::string text = WeekScoreText(teams, 153, templateLength);
      EXPECT_EQ(WeekScoreTeams(text), teams) << text;
      EXPECT_EQ(WeekScorePoints(text), 153) << text;
    }
  }
}

// Zero teams gives the placeholder whatever the points.
TEST(WeekScoreText, NoTeamsShowsThePlaceholder) {
  EXPECT_EQ(WeekScoreText(0, 0, 24), WeekScorePlaceholder);
  EXPECT_EQ(WeekScoreText(0, 12, 24), WeekScorePlaceholder);
  EXPECT_EQ(vb::Len(WeekScorePlaceholder), 29);
}

// The numbers after "Tms: " and "Pts: " read back across runs of 5 to 10 blanks; the placeholder
// and an empty text count as zero.
TEST(WeekScoreReadBack, PlaceholderAndEmptyCountNothing) {
  const struct {
    std::string text;
    int teams;
    int points;
  } table[] = {{std::string(WeekScorePlaceholder), 0, 0},
               {"", 0, 0},
               {"Tms: 5" + vb::Space(10) + "Pts: 40", 5, 40},
               {"Tms: 12" + vb::Space(5) + "Pts: 7", 12, 7},
               {"Tms: 2" + vb::Space(9) + "Pts: 0", 2, 0}};
  for (const auto& row : table) {
    EXPECT_EQ(WeekScoreTeams(row.text), row.teams) << row.text;
    EXPECT_EQ(WeekScorePoints(row.text), row.points) << row.text;
  }
}

// Dashes before and after " YTD ".
std::pair<int, int> YtdDashes(const std::string& text) {
  // For "9 ---- YTD --- 150", at is 6, before is 1 and after is 14, giving 4 dashes before and 3
  // after.
  const auto at = text.find(" YTD ");
  const auto before = text.rfind(' ', at - 1);
  const auto after = text.find(' ', at + 5);
  return {static_cast<int>(at - before - 1), static_cast<int>(after - at - 5)};
}

struct YtdCase {
  const char* name;
  int teams;
  int points;
  int pitch;
  int dashesAfter;
};
void PrintTo(const YtdCase& c, std::ostream* os) { *os << c.name; }

class YtdTextTest : public ::testing::TestWithParam<YtdCase> {};

// The cell less the margin is 1465 twips.
TEST_P(YtdTextTest, DashesGrowFromTheirStart) {
  const YtdCase& c = GetParam();
  const std::string text = YtdText(c.teams, c.points, Cell(FixedPitch(c.pitch)));
  const int k = c.dashesAfter;
  // The text is the teams, k + 1 dashes, " YTD ", k dashes and the points, and it must fit
  // StoredTextLength.
  EXPECT_EQ(text, std::to_string(c.teams) + " " + vb::StringOf(k + 1, "-") + " YTD " + vb::StringOf(k, "-") + " " +
                      std::to_string(c.points));
  EXPECT_EQ(YtdDashes(text), std::make_pair(k + 1, k));
  EXPECT_LE(vb::Len(text), StoredTextLength);
}

// GrowsToTheWidth: 9 teams and 150 points at 55 twips with k = 8 are 28 characters, 1540 twips
// against 1465, while k = 7 gives 26 characters, only 1430. At 10 twips 15 and 120 stop at k = 8,
// 29 characters, since one more step adds two and would pass the field's 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, YtdTextTest,
    ::testing::Values(YtdCase{"TwoDigitTeamsThreeDigitPointsStartAtFive", 15, 120, 600, 5},
                      YtdCase{"NineTeamsStartAtThree", 9, 150, 600, 3},
                      YtdCase{"TenTeamsUnderAHundredPoints", 10, 99, 600, 3},
                      YtdCase{"NinetyNineTeamsAHundredPoints", 99, 100, 600, 5},
                      YtdCase{"HundredTeamsStartAtThree", 100, 1000, 600, 3},
                      YtdCase{"GrowsToTheWidth", 9, 150, 55, 8},
                      YtdCase{"GrowsToTheFieldsLength", 9, 150, 50, 9},
                      YtdCase{"NarrowFontStopsAtTheFieldsLength", 15, 120, 10, 8},
                      YtdCase{"SmallNumbersStopAtTheFieldsLength", 1, 1, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// With no teams the text is just "YTD", whatever the points.
TEST(YtdText, NoTeamsIsYtd) {
  EXPECT_EQ(YtdText(0, 0, Cell(FixedPitch(100))), "YTD");
  EXPECT_EQ(YtdText(0, 5, Cell(FixedPitch(100))), "YTD");
}

TEST(YtdText, ProportionalFontTakesTheFewestDashesThatReach) {
  const CellFit cell = Cell(Proportional());
  for (const auto& [teams, points] : {std::pair{3, 17}, std::pair{15, 120}, std::pair{9, 150}, std::pair{120, 1500}}) {
    const std::string text = YtdText(teams, points, cell);
    const auto [before, after] = YtdDashes(text);
    SCOPED_TRACE(text);
    EXPECT_EQ(before, after + 1);
    EXPECT_GE(after, YtdDashStart(teams, points));
    EXPECT_LE(vb::Len(text), StoredTextLength);
    // Each step adds a dash on each side, two characters, so a text within two of StoredTextLength
    // may have stopped at the cap rather than by reaching.
    const bool capHit = vb::Len(text) + 2 > StoredTextLength;
    EXPECT_TRUE(capHit || test::Reaches(text, cell, YtdTextMargin));
    // Above its start the count must be the fewest that reaches: the text one step shorter falls
    // short of the cell.
    if (after > YtdDashStart(teams, points)) {
      const std::string shorter = std::to_string(teams) + " " + vb::StringOf(after, "-") + " YTD " +
                                  vb::StringOf(after - 1, "-") + " " + std::to_string(points);
      EXPECT_FALSE(test::Reaches(shorter, cell, YtdTextMargin));
    }
  }
}

// Leaving a week: the text with three dashes each side stands when it fills the cell (1465 twips at the margin);
// otherwise it grows as the save's does from two dashes after "YTD", within the Text(30) field.
TEST(LeftWeekYtdText, StartsWithThreeDashesEachSideThenGrowsFromTwo) {
  const struct {
    int teams, points, pitch;
    const char* text;
  } cases[] = {{7, 50, 150, "7 --- YTD --- 50"},          // 16 characters reach it
               {7, 50, 90, "7 ---- YTD --- 50"},          // 16 do not; "7 --- YTD -- 50" neither; 17 do
               {7, 50, 60, "7 -------- YTD ------- 50"},  // 25 characters are the first that reach
               {7, 50, 10, "7 ---------- YTD --------- 50"},  // none reaches: the field's 30 characters stop it
               {0, 0, 10, "YTD"}};
  // At pitch 90 the three-dash text is 16 characters, 1440 twips, just short of 1465, so the count
  // drops to two after YTD and grows: 15 characters fail and 17, 1530 twips, is the first to
  // reach.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    EXPECT_EQ(LeftWeekYtdText(c.teams, c.points, Cell(FixedPitch(c.pitch))), c.text);
  }
}

}  // namespace
}  // namespace vd
