// Winner cells: a bare team, a team with its score, a drawn game; and the tie-breaker result.
#include <gtest/gtest.h>

#include "fake_measure.h"
#include "grid/week/cell_text.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

using test::Cell;
using test::FixedPitch;
using test::Proportional;

// One winner case: team, score, fixed pitch and the blanks expected between team and score.
struct WinnerCase {
  const char* name;
  std::string team;
  std::string score;
  int pitch;
  int blanks;
};
void PrintTo(const WinnerCase& c, std::ostream* os) { *os << c.name; }

class WinnerTextBlanks : public ::testing::TestWithParam<WinnerCase> {};

// The cell less the margin is 1535 twips.
TEST_P(WinnerTextBlanks, GrowFromOneToSixteen) {
  const WinnerCase& c = GetParam();
  // At pitch 70, "Pittsburgh" with 5 blanks and "21 - 14" is 22 characters, 1540 twips, reaching
  // 1535; 4 blanks give 1470. "Jets" gets 10 blanks since 13 + 1 - 4 = 10. At pitch 20
  // "Pittsburgh" stops at 13 blanks, when 10 + 13 + 7 reaches 30 characters.
  EXPECT_EQ(WinnerText(c.team, c.score, Cell(FixedPitch(c.pitch))), c.team + vb::Space(c.blanks) + c.score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinnerTextBlanks,
    ::testing::Values(WinnerCase{"GrowsUntilWideEnough", "Pittsburgh", "21 - 14", 70, 5},
                      WinnerCase{"LongNameOneBlank", "Philadelphia Eagles", "7 - 3", 100, 1},
                      WinnerCase{"ShortNameKeepsTheScoreOutOfTheKey", "Jets", "21 - 14", 100, 10},
                      WinnerCase{"WideFontStillClearOfTheKey", "Jets", "3 - 0", 900, 10},
                      WinnerCase{"NarrowFontStopsAtSixteen", "Jets", "3 - 0", 10, 16},
                      WinnerCase{"NarrowFontStopsAtTheFieldsLength", "Pittsburgh", "21 - 14", 20, 13}),
    [](const auto& info) { return std::string(info.param.name); });

// The text fills StoredTextLength exactly, and WinnerTeam returns the first TeamKeyLength
// characters of the long name.
TEST(WinnerText, VeryLongNameIsCutToFitTheStoredLength) {
  const std::string team = "The Extraordinarily Long Name Club";
  const std::string text = WinnerText(team, "21 - 14", Cell(FixedPitch(100)));
  EXPECT_EQ(vb::Len(text), StoredTextLength);
  EXPECT_EQ(WinnerTeam(text), vb::Left(team, TeamKeyLength));
  EXPECT_EQ(WinnerScorePart(text), "21 - 14");
}

TEST(WinnerText, NeverOutgrowsItsStoredLength) {
  // The second score is long enough that team, blank and score together would pass the stored
  // length.
  for (const std::string score : {"21 - 14", "Winston-Salem - Winston-Salem"}) {
    SCOPED_TRACE(score);
    EXPECT_LE(vb::Len(WinnerText("Lions", score, Cell(FixedPitch(100)))), StoredTextLength);
  }
}

class WinnerTextRoundTrip : public ::testing::TestWithParam<test::NamedMeasure> {};

// In every font the text fits the stored length and reads back as the team key and the same score,
// never as a drawn game.
TEST_P(WinnerTextRoundTrip, ReadsBackTeamAndScoreWithinThirtyCharacters) {
  const CellFit cell = Cell(GetParam().measure);
  for (const std::string team : {"Jets", "Bears", "Montréal", "Pittsburgh", "Minnesota Elk", "Los Angeles Comets"}) {
    for (const std::string score : {"3 - 0", "21 - 14", "99 - 98", "7 - 7"}) {
      const std::string text = WinnerText(team, score, cell);
      SCOPED_TRACE(text);
      EXPECT_LE(vb::Len(text), StoredTextLength);
      EXPECT_TRUE(text.starts_with(team));
      EXPECT_EQ(WinnerTeam(text), vb::Trim(vb::Left(team, TeamKeyLength)));
      EXPECT_TRUE(CarriesScore(text));
      EXPECT_FALSE(IsDrawnGame(text));
      EXPECT_EQ(WinnerScorePart(text), score);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, WinnerTextRoundTrip,
                         ::testing::Values(test::NamedMeasure{"FixedPitch", FixedPitch(100)},
                                           test::NamedMeasure{"Proportional", Proportional()},
                                           test::NamedMeasure{"Wide", FixedPitch(900)},
                                           test::NamedMeasure{"Narrow", FixedPitch(10)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinnerText, ProportionalFontTakesTheFirstWideEnoughText) {
  const CellFit cell = Cell(Proportional());
  for (const std::string team : {"Pittsburgh", "Bears", "Los Angeles Comets"}) {
    const std::string text = WinnerText(team, "21 - 14", cell);
    const long blanks = vb::Len(text) - vb::Len(team) - 7;
    // The fewest blanks keep the score out of the team key: 13 + 1 - 5 = 9 for "Bears" and,
    // floored at 1, for long names. Only above that must one blank fewer fall short.
    const long fewest = std::max(1L, TeamKeyLength + 1 - vb::Len(team));
    EXPECT_TRUE(test::Reaches(text, cell, WinnerTextMargin)) << text;
    if (blanks > fewest) {
      EXPECT_FALSE(test::Reaches(team + vb::Space(blanks - 1) + "21 - 14", cell, WinnerTextMargin)) << text;
    }
  }
}

// One drawn-game case: score, fixed pitch and blanks expected after "TIE".
struct TieCase {
  const char* name;
  std::string score;
  int pitch;
  int blanks;
};
void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

class TieWinnerTextBlanks : public ::testing::TestWithParam<TieCase> {};

// "TIE", 18 blanks, then no further blank or 2 and more, within the field's 30 characters.
TEST_P(TieWinnerTextBlanks, EighteenThenNoneOrTwoAndMore) {
  const TieCase& c = GetParam();
  // At pitch 54, "17 - 17" with 18 blanks is 28 characters, 1512 twips, short of 1535. Nineteen
  // would reach it, but the text jumps to 20 blanks, 1620. At pitch 57 "0 - 0" does the same,
  // going from 1482 to 20 blanks.
  const std::string text = TieWinnerText(c.score, Cell(FixedPitch(c.pitch)));
  EXPECT_EQ(text, "TIE" + vb::Space(c.blanks) + c.score);
  EXPECT_TRUE(IsDrawnGame(text));
  EXPECT_EQ(WinnerTeam(text), "");
  EXPECT_EQ(WinnerScorePart(text), c.score);
}

INSTANTIATE_TEST_SUITE_P(Cases, TieWinnerTextBlanks,
                         ::testing::Values(TieCase{"AlreadyWideEnough", "17 - 17", 100, 18},
                                           TieCase{"NeverOneFurtherBlank", "17 - 17", 54, 20},
                                           TieCase{"StoppedByTheField", "17 - 17", 20, 20},
                                           TieCase{"ShortScoreReaches", "0 - 0", 60, 18},
                                           TieCase{"ShortScoreGrows", "0 - 0", 57, 20},
                                           TieCase{"ShortScoreStoppedByTheField", "0 - 0", 20, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names arrive with blanks around them and come out trimmed. The higher score is written first
// whichever side won, so 14 - 21 gives "Cleveland" with "21 - 14". Equal scores give "TIE".
TEST(GameResultText, TheScoresChooseTheWinner) {
  const CellFit cell = Cell(FixedPitch(100));
  const struct {
    int visitorScore;
    int homeScore;
    std::string team;
    std::string score;
  } table[] = {{21, 14, "Pittsburgh", "21 - 14"}, {14, 21, "Cleveland", "21 - 14"}, {0, 3, "Cleveland", "3 - 0"},
               {17, 17, "TIE", "17 - 17"},        {0, 0, "TIE", "0 - 0"}};
  for (const auto& row : table) {
    const std::string text = GameResultText("  Pittsburgh ", "Cleveland  ", row.visitorScore, row.homeScore, cell);
    SCOPED_TRACE(text);
    EXPECT_TRUE(text.starts_with(row.team));
    EXPECT_TRUE(text.ends_with(row.score));
    EXPECT_EQ(WinnerScorePart(text), row.score);
    EXPECT_EQ(IsDrawnGame(text), row.team == "TIE");
    EXPECT_EQ(WinnerTeam(text), row.team == "TIE" ? "" : row.team);
  }
}

// WinnerTeam keeps the first 13 characters, trimmed, whether or not a score follows. A score is
// only digits, " - " and digits at the very end, so "Rams 21-14" and "Wilkes - Barre" carry none.
TEST(WinnerReadBack, EveryForm) {
  const struct {
    std::string text;
    std::string team;
    bool score;
    std::string first;
    std::string second;
    bool drawn;
  } table[] = {
      {"", "", false, "", "", false},
      {"Pittsburgh", "Pittsburgh", false, "", "", false},
      {"Los Angeles Comets", "Los Angeles C", false, "", "", false},
      {"Pittsburgh   21 - 14", "Pittsburgh", true, "21", "14", false},
      {"Cleveland    7 - 10", "Cleveland", true, "7", "10", false},
      // One blank after a short name lets the score into the team key.
      {"Cleveland 7 - 10", "Cleveland 7 -", true, "7", "10", false},
      {"TIE" + vb::Space(18) + "17 - 17", "", true, "17", "17", true},
      {"Kansas City Ox  3 - 0", "Kansas City O", true, "3", "0", false},
      // A dash in a name is no score: only digits, " - " and digits at the end are.
      {"Winston-Salem", "Winston-Salem", false, "", "", false},
      {"Winston-Salem  21 - 14", "Winston-Salem", true, "21", "14", false},
      {"Wilkes - Barre", "Wilkes - Barr", false, "", "", false},
      {"Rams 21-14", "Rams 21-14", false, "", "", false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(WinnerTeam(row.text), row.team);
    EXPECT_EQ(CarriesScore(row.text), row.score);
    EXPECT_EQ(IsDrawnGame(row.text), row.drawn);
    const GameScore score = WinnerScores(row.text);
    EXPECT_EQ(score.first, row.first);
    EXPECT_EQ(score.second, row.second);
    EXPECT_EQ(WinnerScorePart(row.text), row.score ? row.first + " - " + row.second : "");
  }
}

// The total is read back from the sum in parentheses of the text just built.
TEST(TieBreakerScoreText, ScoresAndTheirSum) {
  const struct {
    int first;
    int second;
    std::string text;
    int total;
  } table[] = {{21, 14, "21 - 14  (35)", 35}, {0, 0, "0 - 0  (0)", 0}, {99, 99, "99 - 99  (198)", 198},
               {7, 3, "7 - 3  (10)", 10}};
  for (const auto& row : table) {
    EXPECT_EQ(TieBreakerScoreText(row.first, row.second), row.text);
    EXPECT_EQ(TieBreakerTotal(row.text), row.total) << row.text;
  }
}

TEST(TieBreakerTotal, NoneWithoutAResult) {
  // An empty text, the placeholder, a similar label, empty parentheses and a score without a sum
  // all give no total.
  for (const std::string& text : {std::string(), std::string(TieBreakerPlaceholder), std::string("< Tie Breaker >"),
                                 std::string("()"), std::string("21 - 14")}) {
    EXPECT_EQ(TieBreakerTotal(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace vd
