// Pick cells: team, blanks, point value; and the stored form of a pick.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_measure.h"
#include "grid/week/cell_text.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

using test::Cell;
using test::FixedPitch;
using test::Proportional;

// vb::Len counts characters rather than bytes, which keeps the gap right for names such as
// "Montréal". The text is assumed to be team, blanks, then points.
int BlanksBetween(const std::string& text, const std::string& team, const std::string& points) {
  return static_cast<int>(vb::Len(text) - vb::Len(team) - vb::Len(points));
}

// Only a five-letter name gives the two orders different head starts, 18 against 17. Lengths 1, 4
// and 14 all fall back to 2.
TEST(PickHeadStart, ByTheTeamNamesLength) {
  const struct {
    int length;
    int load;
    int editor;
  } table[] = {{5, 18, 17}, {6, 16, 16}, {7, 13, 13}, {8, 15, 15}, {9, 9, 9},  {10, 8, 8},
               {11, 6, 6},  {12, 7, 7},  {13, 5, 5},  {4, 2, 2},   {14, 2, 2}, {1, 2, 2}};
  for (const auto& row : table) {
    EXPECT_EQ(PickHeadStart(row.length, PickPadding::WeekLoad), row.load) << row.length;
    EXPECT_EQ(PickHeadStart(row.length, PickPadding::PickEditor), row.editor) << row.length;
  }
}

// One pick case: team, value, order, a fixed pitch, the blank count expected between team and
// value, and an optional inset.
struct PickCase {
  const char* name;
  std::string team;
  std::string points;
  PickPadding order;
  int pitch;  // twips a character
  int blanks;
  int inset = 0;  // twips the cell keeps clear beside its text
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickTextBlanks : public ::testing::TestWithParam<PickCase> {};

// A fixed pitch of 100 twips needs 15 characters to reach 1665 - 250.
TEST_P(PickTextBlanks, FollowTheCandidateOrder) {
  const PickCase& c = GetParam();
  CellFit cell = Cell(FixedPitch(c.pitch));
  cell.inset = c.inset;
  // The expected text is exact, so a blank too many or too few fails the case.
  const std::string text = PickText(c.team, c.points, cell, c.order);
  EXPECT_EQ(text, c.team + vb::Space(c.blanks) + c.points);
}

// At pitch 60 with "Westmere" (8) and "16" (2), the room is 1665 less the inset. At 300 it is
// 1365: 12 blanks make 22 characters, 1320 twips, while 13 make 1380, too wide. At 700 even the
// fewest, 16 - 8 = 8 blanks, is 1080 against 965, so the head start of 15 stays. For "Jets" at
// 500, 15 + 1 - 4 = 12 blanks, beyond the head start of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickTextBlanks,
    ::testing::Values(
        PickCase{"LoadStartsAtTheHeadStart", "Bears", "7", PickPadding::WeekLoad, 100, 18},
        PickCase{"LoadSixLetters", "Wolves", "12", PickPadding::WeekLoad, 100, 16},
        PickCase{"LoadLongName", "Philadelphia Eagles", "3", PickPadding::WeekLoad, 100, 2},
        PickCase{"EditorOneBlankForALongName", "Philadelphia Eagles", "3", PickPadding::PickEditor, 100, 1},
        PickCase{"EditorSkipsOneBlankForAShortName", "Dolphins", "5", PickPadding::PickEditor, 100, 16},
        PickCase{"EditorFiveLettersLikeTheLoad", "Bears", "7", PickPadding::PickEditor, 100, 18},
        PickCase{"NarrowFontGrowsPastTheHeadStart", "Bears", "7", PickPadding::WeekLoad, 30, 42},
        PickCase{"NarrowFontEditor", "Dolphins", "5", PickPadding::PickEditor, 30, 39},
        PickCase{"TooNarrowStopsAfter26More", "Bears", "7", PickPadding::WeekLoad, 10, 44},
        PickCase{"TooNarrowEditorStopsAfter26More", "Bears", "7", PickPadding::PickEditor, 10, 43},
        PickCase{"ShortNameKeepsTheValueClearOfTheStoredTeam", "Jets", "12", PickPadding::WeekLoad, 500, 12},
        PickCase{"ThirteenLettersEditorInAWideFont", "Minnesota Elk", "12", PickPadding::PickEditor, 500, 6},
        // At 60 twips a character the head start's 25 characters reach 1415 and exceed a room of 1465.
        PickCase{"HeadStartWiderThanTheRoomStepsBack", "Westmere", "16", PickPadding::WeekLoad, 60, 14, 200},
        PickCase{"StepsBackToTheFirstThatFits", "Westmere", "16", PickPadding::WeekLoad, 60, 12, 300},
        PickCase{"HeadStartThatFitsStays", "Westmere", "16", PickPadding::WeekLoad, 60, 15, 165},
        PickCase{"EditorStepsBackBelowItsFirstPastTheHeadStart", "Westmere", "16", PickPadding::PickEditor, 60, 14,
                 200},
        PickCase{"NoneFitsAboveTheStoredTeamKeepsTheHeadStart", "Westmere", "16", PickPadding::WeekLoad, 60, 15,
                 700},
        PickCase{"GrownPastTheHeadStartStaysWithinTheRoom", "Bears", "7", PickPadding::WeekLoad, 30, 42, 200}),
    [](const auto& info) { return std::string(info.param.name); });

using test::NamedMeasure;

class PickTextRoundTrip : public ::testing::TestWithParam<NamedMeasure> {};

// Whatever the font, a pick reads back as its team and its value.
TEST_P(PickTextRoundTrip, ReadsBackTeamAndValue) {
  // Each font builds one cell, and every team, value and order is checked in it.
  const CellFit cell = Cell(GetParam().measure);
  const std::string teams[] = {"Jets", "Bears", "Wolves", "Montréal", "New York Hawks", "Los Angeles Comets",
                               "X", "Minnesota Elk", "Kansas City Ox"};
  for (const std::string& team : teams) {
    for (const std::string points : {"0", "1", "9", "10", "17"}) {
      for (PickPadding order : {PickPadding::WeekLoad, PickPadding::PickEditor}) {
        const std::string text = PickText(team, points, cell, order);
        SCOPED_TRACE(text);
        EXPECT_TRUE(text.starts_with(team));
        EXPECT_TRUE(text.ends_with(points));
        // Everything between the team and the value must be blank.
        EXPECT_EQ(vb::Trim(vb::Mid(text, vb::Len(team) + 1, BlanksBetween(text, team, points))), "");
        // PickTeam reads back only the first TeamKeyLength characters, trimmed, so long names
        // compare by that prefix.
        EXPECT_EQ(PickTeam(text), vb::Trim(vb::Left(team, TeamKeyLength)));
        EXPECT_EQ(PickPoints(text), points);
        EXPECT_EQ(PickValue(text), std::stoi(points));
        EXPECT_TRUE(PickBeginsWith(text, team));
        // Through storing and reading back, the team keeps StoredPickTeamLength characters and the
        // value survives whole.
        const StoredPickParts stored = ReadStoredPick(StoredPick(text));
        EXPECT_EQ(stored.team, vb::Trim(vb::Left(team, StoredPickTeamLength)));
        EXPECT_EQ(stored.points, points);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, PickTextRoundTrip,
                         ::testing::Values(NamedMeasure{"FixedPitch", FixedPitch(100)},
                                           NamedMeasure{"Proportional", Proportional()},
                                           NamedMeasure{"Wide", FixedPitch(600)},
                                           NamedMeasure{"Narrow", FixedPitch(15)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chosen text must reach the width with PickTextMargin. Unless it took the first of
// PickBlankCounts, the same text with one blank fewer must fall short, so the search stops at the
// first text wide enough.
TEST(PickText, ProportionalFontTakesTheFirstWideEnoughText) {
  const CellFit cell = Cell(Proportional());
  for (const std::string team : {"Jets", "Bears", "Wolves", "Montréal", "Los Angeles Comets"}) {
    const std::string text = PickText(team, "7", cell, PickPadding::WeekLoad);
    const int blanks = BlanksBetween(text, team, "7");
    const bool first = blanks == PickBlankCounts(static_cast<int>(vb::Len(team)), PickPadding::WeekLoad).front();
    EXPECT_TRUE(test::Reaches(text, cell, PickTextMargin)) << text;
    if (!first) {
      EXPECT_FALSE(test::Reaches(team + vb::Space(blanks - 1) + "7", cell, PickTextMargin)) << text;
    }
  }
}

// Whatever the font and room: a text wider than its cell's room only when no text of fewer blanks, down to those
// that keep the value clear of the stored team, fits.
TEST(PickText, WiderThanTheRoomOnlyWhenNoShorterFits) {
  for (int inset : {0, 60, 250, 400, 900})
    for (int width : {1200, StandardColumnWidth, 2400}) {
      CellFit cell = Cell(Proportional(), width);
      cell.inset = inset;
      for (const std::string team : {"Jets", "Bears", "Westmere", "Greywood", "Carolina", "Philadelphia", "Los Angeles Comets"})
        for (const std::string points : {"1", "6", "16", "17"})
          for (PickPadding order : {PickPadding::WeekLoad, PickPadding::PickEditor}) {
            const std::string text = PickText(team, points, cell, order);
            SCOPED_TRACE(text + " in " + std::to_string(width) + " less " + std::to_string(inset));
            if (cell.measure(text) <= cell.Room()) continue;
            // The fewest blanks put the value past the stored team's characters. With 15 of them,
            // "Jets" needs 15 + 1 - 4 = 12, while "Los Angeles Comets" floors at 1.
            const int fewest = std::max(1, StoredPickTeamLength + 1 - static_cast<int>(vb::Len(team)));
            for (int blanks = fewest; blanks < BlanksBetween(text, team, points); ++blanks)
              EXPECT_GT(cell.measure(team + vb::Space(blanks) + points), cell.Room()) << blanks;
          }
    }
}

TEST(PickText, CountsCharactersNotBytes) {
  // "Montréal" has eight characters (nine bytes): the head start of eight-letter names.
  const std::string text = PickText("Montréal", "4", Cell(FixedPitch(100)), PickPadding::WeekLoad);
  EXPECT_EQ(text, "Montréal" + vb::Space(15) + "4");
}

// Case is ignored and the team is trimmed before matching. An empty team or cell never matches, a
// team longer than the cell fails, and a shorter prefix such as "Be" matches.
TEST(PickBeginsWith, MatchesTheTrimmedTeamIgnoringCase) {
  const struct {
    const char* cell;
    const char* team;
    bool begins;
  } table[] = {{"Bears                  7", "Bears", true},   {"BEARS   7", "bears", true},
               {"Bears   7", "  Bears  ", true},               {"Bears   7", "Bearcats", false},
               {"Bea", "Bears", false},                        {"Bears   7", "", false},
               {"", "Bears", false},                           {"Bears   7", "Be", true}};
  for (const auto& row : table) EXPECT_EQ(PickBeginsWith(row.cell, row.team), row.begins) << row.cell << "/" << row.team;
}

// The blanks between team and value are dropped, and a longer name is cut to 15 characters: "Los
// Angeles Comets" becomes "Los Angeles Com".
TEST(StoredPick, KeepsFifteenCharactersOfTheTeamAndTheValue) {
  EXPECT_EQ(StoredPick("Wolves" + vb::Space(16) + "7"), "Wolves|7");
  EXPECT_EQ(StoredPick("Bears" + vb::Space(18) + "12"), "Bears|12");
  EXPECT_EQ(StoredPick("Los Angeles Comets 3"), "Los Angeles Com|3");
}

// Blanks around the team are trimmed. A bar with nothing after it, or no bar at all, reads the
// value as "0".
TEST(ReadStoredPick, SplitsAtTheBar) {
  const struct {
    const char* stored;
    const char* team;
    const char* points;
  } table[] = {{"Wolves|7", "Wolves", "7"},  {"Bears|12", "Bears", "12"}, {" Bears |0", "Bears", "0"},
               {"Los Angeles Com|3", "Los Angeles Com", "3"}, {"Bears|", "Bears", "0"},
               {"Bears", "Bears", "0"}};
  for (const auto& row : table) {
    const StoredPickParts parts = ReadStoredPick(row.stored);
    EXPECT_EQ(parts.team, row.team) << row.stored;
    EXPECT_EQ(parts.points, row.points) << row.stored;
  }
}

}  // namespace
}  // namespace vd
