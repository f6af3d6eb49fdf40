#include "grid/week/week_scoring.h"

#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"

namespace vd {

bool CorrectPick(const std::string& pick, const std::string& winner) {
  return !IsDrawnGame(winner) && SameTeam(pick, winner);
}

namespace {

// Calls `counted` with each right pick of the column.
template <typename F>
void ForEachCorrectPick(const CellText& cell, int column, F counted) {
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    const std::string pick = cell(row, column);
    if (CorrectPick(pick, cell(row, WinnerColumn))) counted(pick);
  }
}

}  // namespace

int WeekTeams(const CellText& cell, int column) {
  int teams = 0;
  ForEachCorrectPick(cell, column, [&](const std::string&) { ++teams; });
  return teams;
}

int WeekPoints(const CellText& cell, int column) {
  int points = 0;
  ForEachCorrectPick(cell, column, [&](const std::string& pick) { points += PickValue(pick); });
  return points;
}

bool WeekHasGames(const CellText& cell) {
  return !cell(FirstGameRow, VisitorColumn).empty() && !cell(FirstGameRow, HomeColumn).empty();
}

bool WeekHasGamesAndPlayer(const CellText& cell) {
  return WeekHasGames(cell) && !cell(HeaderRow, FirstPlayerColumn).empty();
}

int WeekGameCount(const CellText& cell) {
  int games = 0;
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    if (!cell(row, VisitorColumn).empty()) ++games;
  }
  return games;
}

}  // namespace vd
