/*
 * Scores player columns against the game rows' winners. WeekWinners reads each winner's team key
 * once, and ScorePick counts a pick whose key matches it case-insensitively, adding the pick's
 * point value. WeekTeams and WeekPoints each build fresh winners and rescan the column. The
 * remaining checks read only the first game row, the header row or the visitor cells.
 */
#include "grid/week/week_scoring.h"

#include "grid/week/cell_text.h"
#include "grid/week/week_grid_layout.h"
#include "platform/text/search.h"

namespace vd {

bool CorrectPick(const std::string& pick, const std::string& winner) {
  return !IsDrawnGame(winner) && SameTeam(pick, winner);
}

WeekWinners::WeekWinners(const CellText& cell) {
  for (int row = FirstGameRow; row <= LastGameRow; ++row) {
    const std::string winner = cell(row, WinnerColumn);
    // A drawn game is skipped, so its slot keeps the empty key that no pick matches; game row 3
    // maps to slot 0 (GameNumber 1, less 1).
    if (!IsDrawnGame(winner)) keys_[static_cast<std::size_t>(GameNumber(row) - 1)] = TeamKey(winner);
  }
}

bool WeekWinners::Correct(int row, const std::string& pick) const {
  // No pick's key is taken in a game no pick can win.
  return !WinnerKey(row).empty() && CorrectTeamKey(row, TeamKeyView(pick));
}

bool WeekWinners::CorrectTeamKey(int row, std::string_view key) const {
  const std::string& winner = WinnerKey(row);
  // An empty pick key is refused as well, so two empty texts never count as the same team.
  return !winner.empty() && !key.empty() && vb::SameText(key, winner);
}

void ScorePick(ColumnScore& score, int row, const std::string& pick, const WeekWinners& winners) {
  if (!winners.Correct(row, pick)) return;
  ++score.teams;
  score.points += PickValue(pick);
}

ColumnScore ScoreColumn(const CellText& cell, int column, const WeekWinners& winners) {
  return ScoreColumnOf(cell, column, winners);
}

// Each call builds its own WeekWinners; scoring many columns shares one instance through
// ScoreColumn instead.
int WeekTeams(const CellText& cell, int column) { return ScoreColumn(cell, column, WeekWinners(cell)).teams; }

int WeekPoints(const CellText& cell, int column) { return ScoreColumn(cell, column, WeekWinners(cell)).points; }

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
