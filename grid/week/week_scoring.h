#pragma once
// Scoring a week from the grid's cell texts: right picks, a player's teams and points, whether it has games.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "grid/week/week_grid_layout.h"

namespace vd {

// Reads the text of a grid cell; the main window passes its grid's TextMatrix.
using CellText = std::function<std::string(int row, int col)>;

// Both texts name the same team in their first 13 characters; a drawn game or no winner matches nothing.
bool CorrectPick(const std::string& pick, const std::string& winner);

// The winners of the game rows read once, so that every player column is scored against the same team keys.
class WeekWinners {
public:
  explicit WeekWinners(const CellText& cell);
  // As CorrectPick with the winner of game row `row`.
  bool Correct(int row, const std::string& pick) const;
  // The same for a pick whose team key (TeamKey) is taken already.
  bool CorrectTeamKey(int row, std::string_view key) const;

private:
  const std::string& WinnerKey(int row) const { return keys_[static_cast<std::size_t>(GameNumber(row) - 1)]; }
  std::array<std::string, MaxGamesPerWeek> keys_;  // "" where no pick can be right: a drawn game or no winner
};

// Right picks of a player column over the game rows, and the sum of their point values.
struct ColumnScore {
  int teams = 0;
  int points = 0;
};
ColumnScore ScoreColumn(const CellText& cell, int column, const WeekWinners& winners);
// Counts the pick of game row `row` into the score when it is right.
void ScorePick(ColumnScore& score, int row, const std::string& pick, const WeekWinners& winners);
// ScoreColumn through any reader of the cells' texts: one that hands out references copies no pick.
template <class Cells>
ColumnScore ScoreColumnOf(const Cells& cell, int column, const WeekWinners& winners) {
  ColumnScore score;
  for (int row = FirstGameRow; row <= LastGameRow; ++row) ScorePick(score, row, cell(row, column), winners);
  return score;
}
int WeekTeams(const CellText& cell, int column);
int WeekPoints(const CellText& cell, int column);

// The first game row has both teams.
bool WeekHasGames(const CellText& cell);
// Both teams of the first game and a player in the first player column: what the picks, the pick sheet, the viewer
// files and the workbooks need.
bool WeekHasGamesAndPlayer(const CellText& cell);

// Game rows with a visitor: the week's highest point value.
int WeekGameCount(const CellText& cell);

}  // namespace vd
