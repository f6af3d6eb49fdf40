// Scoring a week from the grid's texts: right picks, teams and points, games.
#include <gtest/gtest.h>

#include <map>

#include "fake_measure.h"
#include "grid/week/cell_text.h"
#include "grid/week/week_scoring.h"
#include "platform/text/strings.h"

namespace vd {
namespace {

// The two teams agree when their first thirteen characters, trimmed, match without regard to case.
// "Kansas City Oxen" and "Kansas City Ox" share "Kansas City O". A drawn game's "TIE", or a blank
// or empty side, never counts as right.
TEST(CorrectPick, SameTeamInTheFirstThirteenCharactersIgnoringCase) {
  const struct {
    const char* name;
    std::string pick;
    std::string winner;
    bool correct;
  } table[] = {
      {"SameTeam", "Bears" + vb::Space(18) + "7", "Bears", true},
      {"WinnerWithScore", "Bears" + vb::Space(18) + "7", "Bears" + vb::Space(9) + "21 - 14", true},
      {"IgnoresCase", "BEARS" + vb::Space(18) + "7", "bears", true},
      {"OtherTeam", "Bears" + vb::Space(18) + "7", "Wolves", false},
      {"PrefixIsNotTheTeam", "Bear" + vb::Space(18) + "7", "Bears", false},
      {"AgreeInThirteen", "Kansas City Oxen 3", "Kansas City Ox  21 - 14", true},
      {"LongNamesAgreeInThirteen", "Los Angeles Comets 5", "Los Angeles Condors", true},
      {"LeadingBlanksTrimmed", "  Bears" + vb::Space(16) + "7", " Bears", true},
      {"DrawnGame", "Bears" + vb::Space(18) + "7", "TIE" + vb::Space(18) + "17 - 17", false},
      {"NoWinner", "Bears" + vb::Space(18) + "7", "", false},
      {"NoPick", "", "Bears", false},
      {"BlankPickAndWinner", "   ", "   ", false},
      {"BothEmpty", "", "", false},
  };
  for (const auto& row : table) EXPECT_EQ(CorrectPick(row.pick, row.winner), row.correct) << row.name;
}

// A week grid as a map of cells; unset cells are empty.
class FakeGrid {
 public:
  // A later Set on the same cell replaces its text.
  void Set(int row, int col, const std::string& text) { cells_[{row, col}] = text; }
  std::string Get(int row, int col) const {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? std::string() : it->second;
  }
  // The reader captures this, so it must not outlive the grid it reads.
  CellText Reader() const {
    return [this](int row, int col) { return Get(row, col); };
  }
  // Visitor, home and winner all go to the game's own row, found with GameRowOf.
  void Game(int game, const std::string& visitor, const std::string& home, const std::string& winner) {
    Set(GameRowOf(game), VisitorColumn, visitor);
    Set(GameRowOf(game), HomeColumn, home);
    Set(GameRowOf(game), WinnerColumn, winner);
  }
  void Pick(int game, int col, const std::string& team, const std::string& points) {
    // Picks are built at a 100-twip fixed pitch with PickText's default order, as the week's cells
    // would hold them.
    Set(GameRowOf(game), col, PickText(team, points, test::Cell(test::FixedPitch(100))));
  }

 private:
  std::map<std::pair<int, int>, std::string> cells_;
};

class WeekTotalsTest : public ::testing::Test {
 protected:
  // Ann, Bob and Cid sit in the first three player columns; Cid is given no picks.
  static constexpr int Ann = FirstPlayerColumn;
  static constexpr int Bob = FirstPlayerColumn + 1;
  static constexpr int Cid = FirstPlayerColumn + 2;

  // Ann is right on games 1, 2, 5 and 17, worth 5 + 0 + 12 + 17 = 34 over 4 teams. Game 3 is a 10
  // - 10 tie and game 6 has no winner. Bob loses all three of his picks.
  void SetUp() override {
    const CellFit cell = test::Cell(test::FixedPitch(100));
    grid.Game(1, "Bears", "Wolves", GameResultText("Bears", "Wolves", 21, 14, cell));
    grid.Game(2, "Jets", "Hawks", "Hawks");
    grid.Game(3, "Comets", "Oxen", GameResultText("Comets", "Oxen", 10, 10, cell));
    // Game 4 is an empty slot; game 5 comes after it.
    grid.Game(5, "Kansas City Ox", "Montréal", "Montréal");
    grid.Game(6, "Pittsburgh", "Cleveland", "");
    grid.Game(17, "Dallas", "Denver", "Denver");

    grid.Pick(1, Ann, "Bears", "5");
    grid.Pick(2, Ann, "Hawks", "0");  // right, but worth nothing
    grid.Pick(3, Ann, "Comets", "3");
    grid.Pick(5, Ann, "Montréal", "12");
    grid.Pick(6, Ann, "Pittsburgh", "6");
    grid.Pick(17, Ann, "Denver", "17");

    grid.Pick(1, Bob, "Wolves", "5");
    grid.Pick(2, Bob, "Jets", "2");
    grid.Pick(5, Bob, "Kansas City Ox", "1");
  }

  FakeGrid grid;
};

TEST_F(WeekTotalsTest, CountRightPicksAndAddTheirValues) {
  const struct {
    int column;
    int teams;
    int points;
  } table[] = {{Ann, 4, 34}, {Bob, 0, 0}, {Cid, 0, 0}};
  for (const auto& row : table) {
    EXPECT_EQ(WeekTeams(grid.Reader(), row.column), row.teams) << row.column;
    EXPECT_EQ(WeekPoints(grid.Reader(), row.column), row.points) << row.column;
  }
}

// Wolves now win game 1 by 24 - 3. Ann loses her 5 points, leaving 3 teams and 29, and Bob gains 1
// team and 5.
TEST_F(WeekTotalsTest, FollowAChangedWinner) {
  const CellFit cell = test::Cell(test::FixedPitch(100));
  grid.Set(GameRowOf(1), WinnerColumn, GameResultText("Bears", "Wolves", 3, 24, cell));
  EXPECT_EQ(WeekTeams(grid.Reader(), Ann), 3);
  EXPECT_EQ(WeekPoints(grid.Reader(), Ann), 29);
  EXPECT_EQ(WeekTeams(grid.Reader(), Bob), 1);
  EXPECT_EQ(WeekPoints(grid.Reader(), Bob), 5);
}

TEST_F(WeekTotalsTest, GameCountSkipsEmptySlots) {
  // Games 1, 2, 3, 5, 6 and 17 count. The empty slot 4 does not end the count, and game 6 counts
  // without a winner.
  EXPECT_EQ(WeekGameCount(grid.Reader()), 6);
  FakeGrid empty;
  EXPECT_EQ(WeekGameCount(empty.Reader()), 0);
}

// The second game row always has both teams, yet the result follows the first row alone.
TEST(WeekHasGames, FirstGameRowNeedsBothTeams) {
  const struct {
    const char* visitor;
    const char* home;
    bool hasGames;
  } table[] = {{"Bears", "Wolves", true}, {"Bears", "", false}, {"", "Wolves", false}, {"", "", false}};
  for (const auto& row : table) {
    FakeGrid grid;
    grid.Set(FirstGameRow, VisitorColumn, row.visitor);
    grid.Set(FirstGameRow, HomeColumn, row.home);
    grid.Set(FirstGameRow + 1, VisitorColumn, "Jets");
    grid.Set(FirstGameRow + 1, HomeColumn, "Hawks");
    EXPECT_EQ(WeekHasGames(grid.Reader()), row.hasGames) << row.visitor << "/" << row.home;
  }
}

}  // namespace
}  // namespace vd
