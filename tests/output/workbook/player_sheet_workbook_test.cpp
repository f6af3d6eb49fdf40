// The player-sheet workbook as LibreOffice reads it back: two rows per game with the winner's row marked "<>" and
// in dark red, each point value in the row of the team picked (the home row for a team of neither), the guesses,
// the hidden base row, last week's totals, and the copies of the team columns between the players.
#include <gtest/gtest.h>

#include <set>

#include "app/window/footer_text.h"
#include "app/window/options_window.h"
#include "grid/week/week_grid.h"
#include "output/workbook/sheet_markers.h"
#include "platform/forms/constants.h"
#include "tests/output/workbook/workbook_fixture.h"

namespace vd::test {
namespace {

// Player-sheet workbook tests; Option sets a check box of the options window, and it must be
// called before Create to take effect.
class PlayerSheetWorkbook : public WorkbookTest {
protected:
  // The check boxes hold 1 for on and 0 for off.
  void Option(OptionBox box, bool on) { w.options().Box(box).SetValue(on ? 1 : 0); }
};

// Week 2 with four games and three players: player 1 is stored with 2 teams and 15 points for last
// week, player 2 with -1 points, which the sheet shows as "No Picks" in D14.
TEST_F(PlayerSheetWorkbook, ALaterWeekWithTheMacroAndLastWeeksRow) {
  ShowSecondWeek();
  LayGames(4);
  AddStoredPlayers(3);
  w.SetPlayerCountLabel("Week 2  |  Players: 3");
  SetStored("Player 1", "Week 1T", 2);
  SetStored("Player 1", "Week 1P", 15);
  SetStored("Player 2", "Week 1P", -1);
  Decide(1, "Bears");
  Decide(2, "Bills");
  // Player 1 picks a team that plays on neither side of game 3, worth 7. Game 3 takes rows 8 and
  // 9, so the value lands in C9, the home row.
  SetPick(PlayerColumn(1), 3, "Nobody", 7);
  SetCell(TieBreakerRow, WinnerColumn, "Total (45)");
  SetCell(TieBreakerRow, PlayerColumn(1), "41");
  SetCell(TieBreakerRow, PlayerColumn(2), "50");
  // Lwt on adds the last-week row below the tie breaker.
  Option(OptionBox::Lwt, true);
  Create(PlayerSheetStyleItem, vb::vbYes);
  const ReadSheet s = ConvertAndReadWorkbook(Workbook(".xlsm"), work);
  // Head rows.
  EXPECT_EQ(s.Value("A1"), "Teams");
  EXPECT_EQ(s.Value("B1"), " Week 2 ");
  EXPECT_EQ(s.Value("C1"), " Player 1 ");
  EXPECT_EQ(s.Value("A2"), "Instructions");
  EXPECT_NE(s.Cell("A2").Comment.find("Click on a team name in the Team column"), std::string::npos);
  EXPECT_EQ(s.Value("B2"), "Players: 3");
  EXPECT_EQ(s.Value("A3"), std::string(MakerMarker));
  EXPECT_EQ(s.Value("B3"), std::string(ProductMarker));
  EXPECT_EQ(s.Cell("B3").Comment, std::string(FooterText));
  EXPECT_EQ(s.Value("C2"), "  Tms: 1  Pts: 10  ");
  EXPECT_EQ(s.Value("C3"), "3 -- YTD -- 30");
  EXPECT_EQ(s.Cell("C3").Color, "000080");
  EXPECT_EQ(s.Cell("C3").BottomStyle, "dashDot");
  // Games: the winner's row marked and dark red, the points in the picked team's row.
  EXPECT_EQ(s.Value("A4"), " Bears");
  EXPECT_EQ(s.Value("A5"), " Lions");
  EXPECT_EQ(s.Value("B4"), "<>");
  EXPECT_EQ(s.Value("B5"), "");
  EXPECT_EQ(s.Cell("A4").Color, "C00000");
  EXPECT_EQ(s.Cell("C4").Color, "C00000");
  // Each game takes two rows, visitor above home: game g sits in rows 2g + 2 and 2g + 3, so game 2
  // is rows 6 and 7.
  EXPECT_EQ(s.Value("B7"), "<>") << "game 2's home team won";
  EXPECT_EQ(s.Value("B6"), "");
  EXPECT_EQ(s.Value("C4"), "1") << "player 1 picked the visitor of game 1";
  EXPECT_EQ(s.Value("D5"), "1") << "player 2 the home team";
  EXPECT_EQ(s.Value("C9"), "7") << "a team of neither side goes to the home row";
  EXPECT_EQ(s.Value("C8"), "");
  EXPECT_EQ(s.Cell("C5").BottomStyle, "dashDot");
  EXPECT_EQ(s.Cell("A6").Font, "Arial Narrow");
  EXPECT_EQ(s.Cell("B6").Bold, "1");
  // The hidden base row 2G + 4, the tie breaker 2G + 5.
  EXPECT_TRUE(s.HiddenRows.count(12));
  // G = 4 here, so the base row is 12 and the tie breaker 13.
  EXPECT_EQ(s.Value("C12"), "2      20");
  EXPECT_EQ(s.Value("A13"), "Tie Breaker");
  EXPECT_EQ(s.Value("B13"), "Total (45)");
  // Guesses appear in parentheses. 41 is 4 from the result of 45 and 50 is 5 from it, so only C13
  // is dark red.
  EXPECT_EQ(s.Value("C13"), "(41)");
  EXPECT_EQ(s.Cell("C13").Color, "C00000") << "the best distance";
  EXPECT_EQ(s.Value("D13"), "(50)");
  EXPECT_NE(s.Cell("D13").Color, "C00000");
  // Player 3 has no guess, so the cell stays empty.
  EXPECT_EQ(s.Value("E13"), "");
  // Last week and the footer.
  EXPECT_EQ(s.Value("A14"), "10/05/26");
  EXPECT_EQ(s.Value("B14"), "Last Week");
  // Player 1's stored Week 1T and Week 1P, 2 and 15, padded like the head row's totals.
  EXPECT_EQ(s.Value("C14"), "  Tms: 2  Pts: 15  ");
  EXPECT_EQ(s.Value("D14"), "No Picks");
  EXPECT_EQ(s.Value("B15"), std::string(FooterText));
  EXPECT_EQ(s.Cell("B15").Bold, "1");
  EXPECT_TRUE(s.Protected);
}

// Week one with three games and two players, read straight from the .xlsx without a conversion.
TEST_F(PlayerSheetWorkbook, WeekOneWithoutTheMacro) {
  LayGames(3);
  AddStoredPlayers(2);
  Option(OptionBox::Lwt, true);
  Create(PlayerSheetStyleItem, vb::vbNo);
  const ReadSheet s = ReadWorkbook(Workbook(".xlsx"));
  EXPECT_EQ(s.Value("A2"), "10/05/26");
  // G = 3, so the hidden base row is 10, the tie breaker 11 and the last-week row 12.
  EXPECT_TRUE(s.HiddenRows.count(10));
  EXPECT_EQ(s.Value("C10"), "");
  EXPECT_EQ(s.Value("B11"), "") << "no tie-breaker result yet";
  EXPECT_EQ(s.Value("A12"), "") << "the date stands in A2";
  // In week one there is no earlier week, so each player's last-week cell reads "No Games".
  EXPECT_EQ(s.Value("C12"), "No Games");
  EXPECT_EQ(s.Value("D12"), "No Games");
  EXPECT_FALSE(s.Protected);
  EXPECT_FALSE(s.Headings);
}

// One parameter set: the player count, the Atc and Tbe boxes, and the columns expected to hold
// copies. A team copy is found by the maker marker in row 3, as in column A. A mark copy is found
// by the product marker, as in column B.
struct CopyCase {
  int Players;
  bool Atc, Tbe;
  std::set<int> TeamCopies, MarkCopies;  // besides A and B
};

class TeamColumnCopies : public PlayerSheetWorkbook, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(TeamColumnCopies, StandBetweenBlocksOfPlayers) {
  const CopyCase& c = GetParam();
  LayGames(2);
  AddStoredPlayers(c.Players);
  Option(OptionBox::Atc, c.Atc);
  Option(OptionBox::Tbe, c.Tbe);
  // TxtOpt gets the same text, 9, in every case, so only the player count, Atc and Tbe vary.
  w.options().TxtOpt.SetText("9");
  Create(PlayerSheetStyleItem, vb::vbNo);
  const ReadSheet s = ReadWorkbook(Workbook(".xlsx"));
  std::set<int> teams, marks;
  // Columns 3 to 40 cover every case's players and copies. Row 3's markers tell a team copy from a
  // mark copy.
  for (int col = 3; col <= 40; ++col) {
    if (s.Value(Ref(3, col)) == MakerMarker) teams.insert(col);
    if (s.Value(Ref(3, col)) == ProductMarker) marks.insert(col);
  }
  EXPECT_EQ(teams, c.TeamCopies);
  EXPECT_EQ(marks, c.MarkCopies);
  // A team copy repeats column A, so game 1's visitor stands in its row 4; a mark copy repeats
  // column B's head, the week in row 1.
  for (int col : c.TeamCopies) EXPECT_EQ(s.Value(Ref(4, col)), " Bears") << col;
  for (int col : c.MarkCopies) EXPECT_EQ(s.Value(Ref(1, col)), " Week 1 ") << col;
  EXPECT_EQ(s.Value("C1"), " Player 1 ");
}

// With five players, Atc alone adds no copy, while Tbe, with or without Atc, adds one pair at
// columns 8 and 9. Which column of a pair holds the team copy varies from case to case.
INSTANTIATE_TEST_SUITE_P(
    PlayersAndSettings, TeamColumnCopies,
    ::testing::Values(CopyCase{9, true, false, {13}, {12}}, CopyCase{18, true, true, {12, 24}, {13, 23}},
                      CopyCase{20, true, false, {12, 23}, {13, 24}}, CopyCase{20, true, true, {12, 23, 28}, {13, 24, 27}},
                      CopyCase{5, true, true, {9}, {8}}, CopyCase{5, true, false, {}, {}},
                      CopyCase{5, false, true, {9}, {8}}),
    [](const auto& info) {
      // Names join the count and the boxes that are on, as "20PlayersAtcTbe". All seven
      // combinations differ, so every generated test name is unique.
      const CopyCase& c = info.param;
      return std::to_string(c.Players) + "Players" + (c.Atc ? "Atc" : "") + (c.Tbe ? "Tbe" : "");
    });

}  // namespace
}  // namespace vd::test
