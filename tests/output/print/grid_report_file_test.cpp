// The grid report written through File > Create Grid Report over a real season: the groups of columns, the field
// forms and their print zones, the layouts, the text form, a failed write, and opening the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window/column_fit.h"
#include "app/window/footer_text.h"
#include "grid/cell_geometry.h"
#include "grid/week/cell_text.h"
#include "platform/files/attributes.h"
#include "platform/text/strings.h"
#include "store/season_layout.h"
#include "tests/output/print/support/grid_printout_fixture.h"
#include "tests/support/eventually.h"
#include "tests/support/report_reading.h"
#include "totals/report_file.h"

namespace vd::test {
namespace {

// Report tests over the printout fixture; each test lays games and players, writes the report with
// a layout, and reads the file back.
class GridReportTest : public GridPrintoutTest {
protected:
  void SetUp() override {
    GridPrintoutTest::SetUp();
    // A fixed clock makes the date in the first title line known, which the frame test reads back
    // as 12/14/26.
    host.Clock().SetNow({2026, 12, 14, 9, 30, 0, 0});
  }

  // Every reader below goes through this path, so all tests look at the week 1 report of the
  // season the window shows.
  std::filesystem::path ReportPath() { return ReportsFolder(w.ShownSeason()) + "/Week 1.wri"; }

  std::string Bytes() { return FileBytes(ReportPath()); }
  std::vector<std::string> Lines() { return CrLfLines(ReportPath()); }

  // The groups between the title lines and the footer, each without its closing empty line.
  std::vector<std::vector<std::string>> Groups() {
    // The first three lines are titles and the fourth is blank, so grouping starts at index 4; the
    // loop stops before the last two lines, the blank and the footer.
    const std::vector<std::string> lines = Lines();
    std::vector<std::vector<std::string>> groups(1);
    for (std::size_t i = 4; i + 2 < lines.size(); ++i) {
      const bool headingNext = i + 1 < lines.size() && lines[i + 1].find("TIE BREAKER GAME") != std::string::npos;
      // An empty line closes a group, except the one just before the TIE BREAKER GAME heading,
      // which stays inside the games group and shows up as games[4] in the games test.
      if (lines[i].empty() && !headingNext) groups.emplace_back();
      else groups.back().push_back(lines[i]);
    }
    // The last group's closing empty line opens one more group that stays empty, and this drops
    // it; the split relies on the last group also ending in an empty line.
    groups.pop_back();
    return groups;
  }

  // The line of a group that holds `text`; "" when none does.
  static std::string LineWith(const std::vector<std::string>& group, const std::string& text) {
    for (const std::string& line : group)
      if (line.find(text) != std::string::npos) return line;
    // Returning "" lets a test assert that no line holds the text by comparing with "".
    return "";
  }

  // Goes through the same handler the menu item uses, so each call rewrites the whole report with
  // the given layout.
  void Write(PrintLayout layout) { w.MnuPrtFile_Click(layout); }
  std::string PickOf(int col, const std::string& team, int points) {
    // The pick is fitted to the width of its own column, as a pick in the grid would be, so the
    // report reads it like a real pick.
    return PickText(team, std::to_string(points), ColumnFit(w, col));
  }
};

TEST_F(GridReportTest, TenColumnsGiveGroupsOfThreeThreeThreeAndOneInTheReportFrame) {
  LayGames(2);
  AddPlayers(7);
  Write(GamesAndPlayers);
  const std::vector<std::string> lines = Lines();
  // Seven players plus the three game columns make ten columns, written in groups of three: the
  // games, players 1 to 3, players 4 to 6, and player 7 alone.
  ASSERT_GE(lines.size(), 8u);
  // Positions are 28 characters wide, so a line's three positions start at columns 1, 29 and 57;
  // the title starts in the second.
  EXPECT_EQ(ColumnIn(lines[0], "VANDRETH"), 29);
  EXPECT_EQ(ColumnIn(lines[0], "12/14/26"), 57);
  EXPECT_EQ(lines[1], std::string(28, ' ') + "WEEK 1 | PLAYERS: 7");
  EXPECT_EQ(lines[2], std::string(28, ' ') + "POOL");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), std::string(17, ' ') + std::string(FooterText));

  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 4u);
  // Each heading is padded to 28 characters: VISITOR with 21 spaces, HOME with 24.
  EXPECT_EQ(groups[0][0], "VISITOR" + std::string(21, ' ') + "HOME" + std::string(24, ' ') + "WINNER");
  for (int g = 1; g <= 2; ++g) {
    const std::string& names = groups[static_cast<std::size_t>(g)][0];
    // Group g holds players 3g-2 to 3g; for g = 2 that is players 4, 5 and 6 at columns 1, 29 and
    // 57.
    EXPECT_EQ(ColumnIn(names, "PLAYER " + std::to_string(3 * g - 2)), 1) << names;
    EXPECT_EQ(ColumnIn(names, "PLAYER " + std::to_string(3 * g - 1)), 29) << names;
    EXPECT_EQ(ColumnIn(names, "PLAYER " + std::to_string(3 * g)), 57) << names;
  }
  EXPECT_EQ(groups[3][0], "PLAYER 7");
  // The busy pointer set for the write is put back once it ends.
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
}

TEST_F(GridReportTest, TheGamesGroupListsTheGamesTheDrawAndTheTieBreaker) {
  LayGames(3);
  AddPlayers(1);
  const CellFit fit = ColumnFit(w, WinnerColumn);
  SetCell(GameRowOf(1), WinnerColumn, GameResultText("Bears", "Lions", 21, 14, fit));
  SetCell(GameRowOf(2), WinnerColumn, TieWinnerText(ScorePart(17, 17), fit));
  SetCell(GameRowOf(3), HomeColumn, "");  // only the visitor of game 3
  SetCell(TieBreakerRow, WinnerColumn, std::string(TieBreakerPlaceholder));
  Write(GamesAndPlayers);
  const std::vector<std::string> games = Groups().at(0);
  // The heading, three game lines, the empty line kept before the tie-breaker heading, that
  // heading, and the tie-breaker line.
  ASSERT_EQ(games.size(), 7u);
  EXPECT_EQ(games[1], "Bears" + std::string(23, ' ') + "Lions" + std::string(23, ' ') + "Bears        21 - 14");
  EXPECT_EQ(ColumnIn(games[2], "TIE          17 - 17"), 57);
  // Game 3 has no home team and no result, so its line ends right after the visitor with no
  // padding.
  EXPECT_EQ(games[3], "Rams");
  EXPECT_EQ(games[4], "");
  EXPECT_EQ(games[5], std::string(28, ' ') + "TIE BREAKER GAME");
  EXPECT_EQ(ColumnIn(games[6], "Rams"), 1);
  // Index 56 is the third position, column 57; the placeholder is copied as the cell holds it.
  EXPECT_EQ(games[6].substr(56), TieBreakerPlaceholder);

  // A result of the tie-breaker game stays as the grid shows it; a lone score stands in the third position.
  SetCell(TieBreakerRow, WinnerColumn, TieBreakerScoreText(21, 14));
  Write(GamesAndPlayers);
  EXPECT_EQ(Groups().at(0).back().substr(56), TieBreakerScoreText(21, 14));
  SetCell(TieBreakerRow, VisitorColumn, "");
  SetCell(TieBreakerRow, HomeColumn, "");
  Write(GamesAndPlayers);
  const std::vector<std::string> alone = Groups().at(0);
  // With no teams in the tie-breaker row the heading goes away and the score is written alone, 56
  // spaces in.
  EXPECT_EQ(LineWith(alone, "TIE BREAKER GAME"), "");
  EXPECT_EQ(alone.back(), std::string(56, ' ') + TieBreakerScoreText(21, 14));
}

TEST_F(GridReportTest, WeekAndYearToDateFieldsTakeTheScoresOutOfTheirCells) {
  LayGames(2);
  AddPlayers(3);
  // The week text is built to the length of the window's template, as the grid fills it.
  SetCell(WeekScoreRow, PlayerColumn(1), WeekScoreText(5, 40, vb::Len(w.WeekScoreTemplate)));
  SetCell(YtdRow, PlayerColumn(1), YtdText(9, 117, ColumnFit(w, PlayerColumn(1))));
  Write(PlayersOnly);
  const std::vector<std::string> group = Groups().at(0);
  EXPECT_EQ(ColumnIn(group[1], "Tms: 5  Pts: 40"), 1) << group[1];
  // Each field is padded to 28: 15 characters plus 13 spaces, then 13 plus 15; players 2 and 3
  // have no year to date and show zeros.
  EXPECT_EQ(group[2], "9 ---YTD--- 117" + std::string(13, ' ') + "0 ---YTD--- 0" + std::string(15, ' ') +
                          "0 ---YTD--- 0");
}

TEST_F(GridReportTest, FreeColumnsGiveEmptyNamesAndNoYearToDate) {
  LayGames(2);
  AddPlayers(5);  // columns 8 and 9 free
  Write(PlayersOnly);
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 2u) << "column 9 starts no group";
  const std::vector<std::string>& last = groups[1];
  // The second group holds player 4, player 5 and one free column, whose name position stays blank
  // after PLAYER 5.
  EXPECT_EQ(ColumnIn(last[0], "PLAYER 5"), 29);
  EXPECT_EQ(last[0].find_first_not_of(' ', 37), std::string::npos);
  EXPECT_EQ(last[2], "0 ---YTD--- 0" + std::string(15, ' ') + "0 ---YTD--- 0") << "the free column's is left out";

  SetCell(HeaderRow, PlayerColumn(5), "");  // player 5 leaves: the group's later columns are all free
  Write(PlayersOnly);
  // With player 5 gone only player 4's year to date is left in the line.
  EXPECT_EQ(Groups().at(1).at(2), "0 ---YTD--- 0");
  // One year to date among them brings every field back.
  SetCell(YtdRow, PlayerColumn(6), YtdText(1, 4, ColumnFit(w, PlayerColumn(6))));
  Write(PlayersOnly);
  // The free column's field comes back at the third position, column 57.
  EXPECT_EQ(ColumnIn(Groups().at(1).at(2), "1 ---YTD--- 4"), 57);
}

TEST_F(GridReportTest, ALongNameIsCutWithDotsInGroupsOfThreeAndWithoutInSmallerOnes) {
  LayGames(2);
  AddPlayers(8);  // groups 3 to 5, 6 to 8 and 9 to 10
  SetCell(HeaderRow, PlayerColumn(1), "Maximilian Fox1");
  SetCell(HeaderRow, PlayerColumn(7), "Maximilian Fox7");
  Write(PlayersOnly);
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 3u);
  // In a group of three the name is cut to twelve letters plus three dots, 15 characters, then
  // padded to 28 so the next name starts at 29.
  EXPECT_EQ(groups[0][0].substr(0, 29), "MAXIMILIAN F..." + std::string(13, ' ') + "P");
  // Players 7 and 8 form a group of two, where the name is cut to twelve letters with no dots.
  EXPECT_EQ(groups[2][0], "MAXIMILIAN F" + std::string(16, ' ') + "PLAYER 8");
}

TEST_F(GridReportTest, MissingPicksLeaveTheirPositionsBlank) {
  LayGames(4);
  AddPlayers(3);
  const int a = PlayerColumn(1), b = PlayerColumn(2), c = PlayerColumn(3);
  SetCell(GameRowOf(1), a, "");
  SetCell(GameRowOf(2), b, "");
  SetCell(GameRowOf(3), a, "");
  SetCell(GameRowOf(3), b, "");
  // Game 4 is left with no pick in any column.
  for (int col : {a, b, c}) SetCell(GameRowOf(4), col, "");
  SetCell(GameRowOf(2), a, PickOf(a, "Jets", 7));
  SetCell(GameRowOf(1), b, PickOf(b, "Lions", 0));
  Write(PlayersOnly);
  const std::vector<std::string> group = Groups().at(0);
  // Game 4, with no pick at all, gets no line; games 1 to 3 keep one each.
  ASSERT_EQ(group.size(), 6u) << "names, week, YTD and three pick lines";
  EXPECT_EQ(ColumnIn(group[3], "Lions          0"), 29) << group[3];
  EXPECT_EQ(ColumnIn(group[3], "Bears"), 57) << group[3];
  // Player 1 has no pick in game 1, so the line is blank up to column 29, where player 2's 0-point
  // pick stands.
  EXPECT_EQ(group[3].find_first_not_of(' '), 28u);
  EXPECT_EQ(group[4].substr(0, 16), "Jets           7");
  EXPECT_EQ(ColumnIn(group[4], "Bills"), 57) << group[4];
  EXPECT_EQ(group[4].find_first_not_of(' ', 16), 56u);
  // In game 3 only player 3 picked, so the line is blank up to the third position.
  EXPECT_EQ(group[5].find_first_not_of(' '), 56u);
}

TEST_F(GridReportTest, GuessesShowForEveryColumnOfAGroupWithOne) {
  LayGames(2);
  AddPlayers(6);
  SetCell(TieBreakerRow, PlayerColumn(2), "45");
  Write(PlayersOnly);
  const auto groups = Groups();
  // One guess makes all three columns of its group show the label, with nothing after it where
  // there is no guess.
  EXPECT_EQ(groups.at(0).back(), "Tie Breaker -" + std::string(15, ' ') + "Tie Breaker - 45" + std::string(12, ' ') +
                                     "Tie Breaker - ");
  EXPECT_EQ(LineWith(groups.at(1), "Tie Breaker"), "") << "a group without a guess has no tie-breaker line";
}

TEST_F(GridReportTest, TheScreenLayoutFollowsTheHiddenGameColumns) {
  LayGames(2);
  AddPlayers(7);
  Write(ScreenColumns);
  auto groups = Groups();
  ASSERT_EQ(groups.size(), 2u);
  // The screen layout begins from the first visible column, here the visitor.
  EXPECT_EQ(ColumnIn(groups[0][0], "VISITOR"), 1);
  EXPECT_EQ(ColumnIn(groups[1][0], "PLAYER 3"), 57);

  // A zero width hides a game column; the layout then starts from player 1.
  for (int col = VisitorColumn; col <= WinnerColumn; ++col) w.FlexGrid.SetColWidth(col, 0);
  Write(ScreenColumns);
  groups = Groups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(ColumnIn(groups[0][0], "PLAYER 1"), 1);
  EXPECT_EQ(ColumnIn(groups[1][0], "PLAYER 6"), 57);
  // The layout writes two groups of three columns either way, so with players 1 to 6 in them
  // player 7 is left out.
  EXPECT_EQ(LineWith(groups[1], "PLAYER 7"), "");
}

TEST_F(GridReportTest, EveryLineEndsInCarriageReturnLineFeed) {
  LayGames(3);
  AddPlayers(4);
  Write(GamesAndPlayers);
  const std::string bytes = Bytes();
  ASSERT_FALSE(bytes.empty());
  std::size_t lf = 0, crlf = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    ++lf;
    // Counts every LF and those that follow a CR; the two counts match only when no line ends in a
    // bare LF.
    if (i > 0 && bytes[i - 1] == '\r') ++crlf;
  }
  EXPECT_EQ(lf, crlf);
  // Matching the number of lines read back ties each terminator to one line.
  EXPECT_EQ(lf, Lines().size());
}

TEST_F(GridReportTest, AFailedWriteLeavesTheOldReportWhole) {
  LayGames(2);
  AddPlayers(3);
  Write(GamesAndPlayers);
  const std::string before = Bytes();
  ASSERT_FALSE(before.empty());
  SetCell(HeaderRow, PlayerColumn(1), "Changed");

  // A read-only report makes the write fail; the old bytes must still be there.
  vb::SetAttr(ReportPath().string(), vb::vbReadOnly);
  Write(GamesAndPlayers);
  EXPECT_EQ(Bytes(), before) << "a read-only report";
  // Clears the attribute so the next write can reach the file again.
  vb::SetAttr(ReportPath().string(), 0);

  // A second failure, from the season's side: the week's table is gone.
  Season().TableDefs().Delete(WeekTableName(1));
  Write(GamesAndPlayers);
  EXPECT_EQ(Bytes(), before) << "a missing week table";
  // No temporary file is left beside the report after the failure.
  EXPECT_FALSE(std::filesystem::exists(ReportTempPath(ReportPath().string())));
  EXPECT_EQ(vb::Screen.MousePointer(), vb::vbDefault);
  // The pointer and the main window are given back after a failed write too.
  EXPECT_TRUE(w.Enabled());
}

TEST_F(GridReportTest, OpeningAMissingReportHidesItsItems) {
  LayGames(2);
  AddPlayers(3);
  const std::string opened = (folders.Root() / "opened.txt").string();
  // Written aside and moved into place, so the file is whole once it exists.
  const std::string opener =
      folders.Write("opener.sh", "#!/bin/sh\necho \"$1\" > " + opened + ".part && mv " + opened + ".part " + opened + "\n")
          .string();
  // The script is made executable, and VANDRETH_OPENER points the app at it.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  setenv("VANDRETH_OPENER", opener.c_str(), 1);
  Write(GamesAndPlayers);
  // Opening the File menu refreshes its items, so item 4 shows now that a report exists.
  w.MnuFileTitle.RaiseClick();
  ASSERT_TRUE(w.MnuPrtFile(4).Visible());
  w.MnuPrtFile_Click(4);
  // The script runs apart from the click, so the test waits for its file to appear.
  EXPECT_TRUE(vb::test::Eventually([&] { return std::filesystem::exists(opened); }));
  std::ifstream in(opened);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, ReportPath().string());
  EXPECT_TRUE(w.MnuPrtFile(3).Visible());

  std::filesystem::remove(ReportPath());
  // With the report removed, asking to open it hides both items 3 and 4.
  w.MnuPrtFile_Click(4);
  unsetenv("VANDRETH_OPENER");
  EXPECT_FALSE(w.MnuPrtFile(3).Visible());
  EXPECT_FALSE(w.MnuPrtFile(4).Visible());
}

}  // namespace
}  // namespace vd::test
