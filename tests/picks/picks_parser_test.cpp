// ParsePicks on a real season: which team and value each game gets from a text, the tie-breaker guess, the size
// limit, the empty text, the colours and totals that follow, and the failures.
#include <gtest/gtest.h>

#include <map>

#include "app/settings/settings.h"
#include "grid/week/cell_text.h"
#include "grid/editor_commits.h"
#include "store/season_schema.h"
#include "grid/week/week_grid_layout.h"
#include "picks/picks_parser.h"
#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/text/strings.h"
#include "tests/picks/picks_fixture.h"
#include "tests/support/stored_settings.h"

namespace vd::test {
namespace {

// picks maps a game number to its expected "team value"; guess is the expected tie-breaker text.
struct ParseCase {
  const char* name;
  const char* text;
  std::map<int, std::string> picks;  // by game; every other game's cell ends empty
  std::string guess;
};
// gtest prints the case name rather than the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParsedPicks : public PicksTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParsedPicks, GiveEachGameItsTeamAndValue) {
  const ParseCase& c = GetParam();
  // Every cell holds a pick first, so that an emptied one shows.
  for (int game = 1; game <= Games; ++game)
    w.FlexGrid.SetTextMatrix(GameRowOf(game), ColumnOf("Ann"), "Tennessee                 9");
  ParseText("Ann", c.text);
  for (int game = 1; game <= Games; ++game) {
    const auto it = c.picks.find(game);
    EXPECT_EQ(Pick("Ann", game), it == c.picks.end() ? "" : it->second) << "game " << game;
  }
  EXPECT_EQ(Guess("Ann"), c.guess);
}

// Traced examples: "Detroit 2 5" gives 5 but "Detroit 1 5" gives 1. In "Chicago 145" the 1 is part
// of a longer number, so Chicago gets 0. "Chicago [5]" leaves the 5 to the guess, while "Detroit
// [5]" takes it and blanks it, so no guess is left. In "Detroit 14 Miami 14 13" the 14 is used
// once and Miami gets 13.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsedPicks,
    ::testing::Values(
        ParseCase{"TwoThenFiveGivesFive", "Detroit 2 5", {{1, "Detroit 5"}}, ""},
        ParseCase{"OneThenFiveGivesOne", "Detroit 1 5", {{1, "Detroit 1"}}, ""},
        ParseCase{"PartOfALongerNumberIsRefused", "Chicago 145", {{1, "Chicago 0"}}, ""},
        ParseCase{"AUsedValueBesideTheNameGivesZero", "Detroit 5\r\nBuffalo 5",
                  {{1, "Detroit 5"}, {2, "Buffalo 0"}}, ""},
        ParseCase{"TheVisitorRefusesADigitInBrackets", "Chicago [5]", {{1, "Chicago 0"}}, "5"},
        ParseCase{"TheHomeFirstLookTakesADigitInBrackets", "Detroit [5]", {{1, "Detroit 5"}}, ""},
        ParseCase{"AnotherGamesTeamBetweenRefusesTheNearestNumber", "Chicago Bills 6",
                  {{1, "Chicago 0"}, {2, "Buffalo 6"}}, ""},
        ParseCase{"NoTeamBetweenTakesTheNearestNumber", "Chicago: six 6", {{1, "Chicago 6"}}, ""},
        ParseCase{"ChiIsNotFoundInChiefs", "Chiefs 5", {{3, "Kansas City 5"}}, ""},
        ParseCase{"AnAliasNamesTheTeam", "Fins 4", {{2, "Miami 4"}}, ""},
        ParseCase{"BothNamedWithoutValuesGiveTheHomeTeam", "Chicago Detroit", {{1, "Detroit 0"}}, ""},
        ParseCase{"AVisitorWithAUsedValueBesideWinsOverTheHomeTeam", "Detroit 5\r\nBuffalo 5 Miami",
                  {{1, "Detroit 5"}, {2, "Buffalo 0"}}, ""},
        ParseCase{"AHomeAliasOnlyInsideAWordLeavesTheVisitor", "Buffalo and Finster", {{2, "Buffalo 0"}}, ""},
        ParseCase{"AHomeAliasOnlyInsideAWordAloneEmptiesTheCell", "Finster", {}, ""},
        ParseCase{"AHomeAliasAsAWordGivesTheHomeTeam", "Fins", {{2, "Miami 0"}}, ""},
        ParseCase{"OnlyTheVisitorNamedGivesTheVisitor", "Buffalo", {{2, "Buffalo 0"}}, ""},
        ParseCase{"EachValueOnceLargestFirst", "Detroit 14 Miami 14 13", {{1, "Detroit 14"}, {2, "Miami 13"}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct GuessCase {
  const char* name;
  const char* text;
  const char* guess;
};
void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.name; }

class ParsedGuess : public PicksTest, public ::testing::WithParamInterface<GuessCase> {};

TEST_P(ParsedGuess, IsTheFirstPairHoldingDigitsAlone) {
  w.FlexGrid.SetTextMatrix(TieBreakerRow, ColumnOf("Bob"), "99");
  ParseText("Bob", GetParam().text);
  EXPECT_EQ(Guess("Bob"), GetParam().guess);
  // The standings are re-rated with the redraw held off whenever the guess cell had or has a guess.
  EXPECT_EQ(editRequests, (std::vector<EditRequest>{{CommitKind::TieBreakerStandings, true}}));
}

// Worked values: "(1234)" is cut to "123", "[0045]" drops its zeros to "45", ten digits give their
// first three, and eleven digits, two numbers or a trailing letter give no guess.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsedGuess,
    ::testing::Values(GuessCase{"InSquareBrackets", "Tie breaker [45]", "45"},
                      GuessCase{"WithBlanksInside", "Tie breaker [ 45 ]", "45"},
                      GuessCase{"InParenthesesCutToThreeCharacters", "Total (1234)", "123"},
                      GuessCase{"LettersInBracketsThenParentheses", "[ab] total points (45)", "45"},
                      GuessCase{"SquareBracketsPreferredAtEveryStep", "(12) [ab] [33]", "33"},
                      GuessCase{"AnUnclosedBracketSendsTheSearchBackToParentheses", "[ab] (45) [x", "45"},
                      GuessCase{"WithoutLeadingZeros", "[0045]", "45"},
                      GuessCase{"TwoNumbersGiveNone", "[4 5]", ""},
                      GuessCase{"ALetterAfterGivesNone", "[45x]", ""},
                      GuessCase{"ElevenDigitsGiveNone", "[12345678901]", ""},
                      GuessCase{"TenDigitsAreAGuess", "[1234567890]", "123"},
                      GuessCase{"NoBracketsEmptyTheCell", "Detroit 5", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With the option off, "Fins" (Miami's second alias) is skipped. "Dolphins", the first alias,
// still names Miami, so Ann gets Miami 3, and Bob's text alone gives nothing. Turning the option
// on makes "Fins 4" count.
TEST_F(PicksTest, TheAliasOptionOffTriesOnlyTheFirstAlias) {
  WriteSetting("Alias", "0");  // the window is not loaded: its setting decides
  ParseText("Ann", "Fins 4\r\nDolphins 3");
  EXPECT_EQ(Pick("Ann", 2), "Miami 3");
  ParseText("Bob", "Fins 4");
  EXPECT_EQ(Pick("Bob", 2), "");
  WriteSetting("Alias", "1");
  ParseText("Cid", "Fins 4");
  EXPECT_EQ(Pick("Cid", 2), "Miami 4");
}

// The accepted value's digits are blanked, so no other team takes them; a zero-point pick blanks nothing, so the
// value beside another name and the guess stay.
TEST_F(PicksTest, OnlyAnAcceptedValueIsBlankedInTheText) {
  ParseText("Ann", "Detroit 5\r\nBuffalo 5 [45]");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Ann", 2), "Buffalo 0");
  EXPECT_EQ(Guess("Ann"), "45");
  EXPECT_EQ(w.RhTxBx.Text(), "Detroit  \r\nBuffalo 5 [45]");
}

// Games 1 and 2 have winners, but game 3 has none. Detroit is right and gets the correct-pick
// colour; Buffalo is wrong and Denver unscored, so both keep the default colour. The score row
// counts one team and 5 points. The parse also marks the week dirty, shows the undo items, puts
// the cursor back with a heavy focus rect, and re-enables the window.
TEST_F(PicksTest, PicksAreColouredAndThePlayersTotalsFollow) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetTextMatrix(GameRowOf(1), WinnerColumn, "Detroit");
  g.SetTextMatrix(GameRowOf(2), WinnerColumn, "Miami");
  ParseText("Ann", "Detroit 5  Buffalo 3  Denver 1");
  const int col = ColumnOf("Ann");
  EXPECT_EQ(g.CellForeColorAt(GameRowOf(1), col), CorrectPickColor);
  EXPECT_EQ(g.CellForeColorAt(GameRowOf(2), col), DefaultForeColor);
  EXPECT_EQ(g.CellForeColorAt(GameRowOf(3), col), DefaultForeColor);
  EXPECT_TRUE(vb::Trim(g.TextMatrix(WeekScoreRow, col)).starts_with("Tms: 1"));
  EXPECT_TRUE(g.TextMatrix(WeekScoreRow, col).ends_with("Pts: 5"));
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_EQ(g.Row(), w.EditRow);
  EXPECT_EQ(g.Col(), col);
  EXPECT_EQ(g.FocusRect(), vb::flex::FocusRect::Heavy);
  EXPECT_TRUE(w.Enabled());
}

// With the real commits, the tie-breaker's 24 and 17 are rated against the guess of 38. Ann's is
// the only guess, so it is the closest and is coloured correct.
TEST_F(PicksTest, AGuessIsRatedAgainstTheTieBreakersTotal) {
  w.CommitEdit = nullptr;  // the program's own commits
  w.FlexGrid.SetTextMatrix(TieBreakerRow, WinnerColumn, TieBreakerScoreText(24, 17));
  ParseText("Ann", "Detroit 5\r\nTie breaker (38)");
  EXPECT_EQ(Guess("Ann"), "38");
  EXPECT_EQ(Totals("Ann", TieBreakerColumn(ShownWeekNumber)).ToDouble(), 3.0);
  EXPECT_EQ(w.FlexGrid.CellForeColorAt(TieBreakerRow, ColumnOf("Ann")), CorrectPickColor) << "the closest guess";
}

// Compared without case, "ann.eml" sorts before "ann.txt", and '.' sorts before 'e', so both come
// before "anne.txt". Ann.eml's 6 is therefore the pick.
TEST_F(PicksTest, APlayersFileIsTheFirstInNameOrderIgnoringCase) {
  WritePicksFile("ann.txt", "Detroit 7");
  WritePicksFile("Ann.eml", "Detroit 6");
  WritePicksFile("Anne.txt", "Detroit 5");
  ParseFile("Ann");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 6");
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

// Ann's file is exactly PicksFileLimit characters. Bob's is 9 + PicksFileLimit - 8, one over the
// limit, so it is refused with an informational system-modal box, leaving his column, WeekDirty
// and the redraw as they were.
TEST_F(PicksTest, AFileOf3073CharactersIsReadAndOneOf3074IsRefused) {
  const std::string picks = "Detroit 5  Miami 4";
  WritePicksFile("Ann.txt", picks + std::string(PicksFileLimit - picks.size(), ' '));
  ParseFile("Ann");
  EXPECT_EQ(Pick("Ann", 1), "Detroit 5");
  EXPECT_EQ(Pick("Ann", 2), "Miami 4");

  WritePicksFile("Bob.txt", "Detroit 3" + std::string(PicksFileLimit - 8, ' '));
  w.FlexGrid.SetTextMatrix(GameRowOf(1), ColumnOf("Bob"), "Chicago                 2");
  w.SetWeekDirty(0);
  host.ExpectMsgBox("File size: 3074 Bytes.\nPlayer picks files cannot be over 3KB (3072 Bytes).", vb::vbOK,
                    "Vandreth");
  ParseFile("Bob");
  EXPECT_EQ(Pick("Bob", 1), "Chicago 2") << "the column is left as it was";
  EXPECT_EQ(w.WeekDirty(), 0);
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbSystemModal + vb::vbInformation);
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(w.FlexGrid.Redraw());
}

// Every game row holds a pick, the guess is 41 and the score row has text. An empty text clears
// all rows through the tie-breaker and puts the placeholder in the score row. The standings commit
// is still asked for, because the guess cell had a guess.
TEST_F(PicksTest, AnEmptyTextEmptiesTheColumnAndStillRefreshesItsTotals) {
  const int col = ColumnOf("Cid");
  vb::FlexGrid& g = w.FlexGrid;
  for (int row = FirstGameRow; row <= LastGameRow; ++row) g.SetTextMatrix(row, col, "Detroit                   3");
  g.SetTextMatrix(GameRowOf(1), WinnerColumn, "Detroit");
  g.SetTextMatrix(TieBreakerRow, col, "41");
  g.SetTextMatrix(WeekScoreRow, col, "Tms: 9");
  ParseText("Cid", "");
  for (int row = FirstGameRow; row <= TieBreakerRow; ++row) EXPECT_EQ(g.TextMatrix(row, col), "") << row;
  EXPECT_EQ(editRequests, (std::vector<EditRequest>{{CommitKind::TieBreakerStandings, true}}));
  EXPECT_EQ(g.TextMatrix(WeekScoreRow, col), WeekScorePlaceholder);
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
}

// With no file for Ann, the message gives her name upper-cased.
TEST_F(PicksTest, AMissingFileNamesThePlayerInCapitals) {
  host.ExpectMsgBox("Unable to load picks for ANN", vb::vbOK, "Vandreth");
  ParseFile("Ann");
  EXPECT_EQ(host.MsgBoxFlags().back(), vb::vbSystemModal + vb::vbInformation);
  EXPECT_TRUE(w.Enabled());
}

// Without the Teams table the parse fails before writing anything, so game 1 keeps its old pick.
// The mouse pointer is restored and the window re-enabled.
TEST_F(PicksTest, ASeasonWithoutTeamsChangesNothing) {
  Season().Execute("DROP TABLE Teams;");
  w.FlexGrid.SetTextMatrix(GameRowOf(1), ColumnOf("Ann"), "Chicago                 2");
  host.ExpectMsgBox("Unable to load picks for ANN", vb::vbOK, "Vandreth");
  ParseText("Ann", "Detroit 5");
  EXPECT_EQ(Pick("Ann", 1), "Chicago 2");
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

// An error after the games were written: what was written stays and shows as a change, colours and totals are not
// reached, and the window is given back.
TEST_F(PicksTest, AnErrorMidParseKeepsTheWrittenCells) {
  // Game 1 has a winner, so a missing correct-pick colour shows that the colouring step was never
  // reached. The commit throws a 3044 error after the picks and the guess were written.
  w.FlexGrid.SetTextMatrix(GameRowOf(1), WinnerColumn, "Detroit");
  w.CommitEdit = [](CommitKind) { throw vb::VbError(3044, "Not a valid path"); };
  host.ExpectMsgBox("Unable to load picks for BOB", vb::vbOK, "Vandreth");
  ParseText("Bob", "Detroit 5 Miami 4 [41]");
  EXPECT_EQ(Pick("Bob", 1), "Detroit 5");
  EXPECT_EQ(Pick("Bob", 2), "Miami 4");
  EXPECT_EQ(Guess("Bob"), "41");
  EXPECT_NE(w.FlexGrid.CellForeColorAt(GameRowOf(1), ColumnOf("Bob")), CorrectPickColor);
  EXPECT_EQ(w.WeekDirty(), 1);
  EXPECT_TRUE(w.UndoItemsShown());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.FlexGrid.Row(), w.EditRow);
}

}  // namespace
}  // namespace vd::test
