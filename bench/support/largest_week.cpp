/*
 * Generates the benchmarks' deterministic week. Team names come from a fixed pool of 34, and each
 * player's side, points, winners and scores come from arithmetic on player, game and week.
 * LayLargestWeek writes the games and picks into the window's FlexGrid. The winner and tie-breaker
 * setters then score the players' cells from that grid, so they must run after it.
 * StoreLargestWeekPlayers writes matching WeekTotals rows straight into a database.
 */
#include "bench/support/largest_week.h"

#include <array>

#include "app/window/main_window.h"
#include "grid/week/week_grid.h"
#include "grid/week/week_scoring.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd::bench {
namespace {

// Each at most TeamKeyLength characters, so that none is cut where teams are told apart.
constexpr std::array<const char*, BenchTeamCount> Teams = {
    "Ashford",    "Bramley",    "Carlow",     "Dunmore",    "Eastwick",     "Fernhill",    "Glenrock",
    "Harwood",    "Ironbridge", "Kestrel Bay", "Lowmoor",   "Millbrook",    "Northgate",   "Oakham",
    "Pinecrest",  "Queensford", "Redcliff",   "Stonehaven", "Thornbury",    "Upton Vale",  "Westmere",
    "Yarrow Pt",  "Ambervale",  "Blackwater", "Coldspring", "Deerfield",    "Elmstead",    "Foxborough",
    "Greywood",   "Highcastle", "Larkspur",   "Marshfield", "Ravensworth",  "Silverlake"};
// A week's 17 games need 34 distinct teams, two per game.
static_assert(BenchTeamCount >= 2 * MaxGamesPerWeek);
// A prime: every multiplier from 1 to 16 turns the games into a permutation of the values.
static_assert(MaxGamesPerWeek == 17);

CellFit FitOf(FrmVandreth& w) {
  // Pick and winner texts are fitted to the standard column width through the window's own text
  // measuring.
  return CellFit{[&w](const std::string& s) { return w.MeasureText(s); }, StandardColumnWidth};
}

}  // namespace

std::string BenchPlayerName(int i) { return "Player " + std::to_string(i); }

std::string BenchTeamOfSeason(int i) { return Teams[static_cast<std::size_t>(i % BenchTeamCount)]; }

std::string BenchTeamName(int week, int game, bool home) {
  // Week 2, game 1, home gives 0+1+3 = 4, Eastwick; indices wrap modulo 34, so each week shifts
  // the pairing by three.
  return BenchTeamOfSeason(2 * (game - 1) + (home ? 1 : 0) + 3 * (week - 1));
}

void StoreLargestWeekPlayers(vb::dao::Database& db, int players) {
  db.BeginTrans();
  vb::dao::Recordset rows = db.OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenTable);
  for (int p = 0; p < players; ++p) {
    rows.AddNew();
    rows.Fields(PlayerField).SetValue(BenchPlayerName(p));
    rows.Fields(CurrentField).SetValue(CurrentOn);
    rows.Fields(YtdTeamsField).SetValue(20 + p % 7);
    // Player 9 gets 20+2 = 22 teams and 159 points.
    rows.Fields(YtdPointsField).SetValue(150 + p);
    rows.Update();
  }
  db.CommitTrans();
}

int PickedSide(int player, int game, int week) {
  // The side alternates by parity: player 100, game 1, week 17 sums to 118, which is even, so
  // home.
  return (player + game + week) % 2 == 1 ? VisitorColumn : HomeColumn;
}

int PickedPoints(int player, int game) {
  const int multiplier = 1 + player % (MaxGamesPerWeek - 1);
  const int offset = player / (MaxGamesPerWeek - 1);
  // Player 100 has multiplier 1+4 = 5 and offset 6, so game 1 gets 7 and game 2 gets (5+6)%17+1 =
  // 12.
  return (multiplier * (game - 1) + offset) % MaxGamesPerWeek + 1;
}

// Game 1 of week 1 gives 8, which is not divisible by 3, so the home team wins.
int DecidedSide(int game, int week) { return (game * 7 + week) % 3 == 0 ? VisitorColumn : HomeColumn; }

void LayLargestWeek(FrmVandreth& w, int players, int first, int week) {
  vb::FlexGrid& g = w.FlexGrid;
  // The grid is widened to one column per player before the window and grid setup runs.
  g.SetCols(FirstPlayerColumn + players);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.MeasureWeekScoreTemplate();
  // Nothing of a week laid before stays: its winners, scores and guesses.
  for (int r = HeaderRow + 1; r < g.Rows(); ++r)
    for (int c = WinnerColumn; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  for (int game = 1; game <= MaxGamesPerWeek; ++game) {
    const int row = GameRowOf(game);
    g.SetTextMatrix(row, VisitorColumn, BenchTeamName(week, game, false));
    g.SetTextMatrix(row, HomeColumn, BenchTeamName(week, game, true));
  }
  const CellFit fit = FitOf(w);
  for (int p = 0; p < players; ++p) {
    const int col = FirstPlayerColumn + p;
    g.SetTextMatrix(HeaderRow, col, BenchPlayerName(first + p));
    for (int game = 1; game <= MaxGamesPerWeek; ++game) {
      const int row = GameRowOf(game);
      // PickedSide returns a column, so the picked team is read back from the grid's visitor or
      // home cell.
      const std::string team = g.TextMatrix(row, PickedSide(first + p, game, week));
      g.SetTextMatrix(row, col, PickText(team, std::to_string(PickedPoints(first + p, game)), fit));
    }
  }
}

void SetLargestWeekWinners(FrmVandreth& w, const std::function<int(int game)>& winnerSide, int players, int week) {
  vb::FlexGrid& g = w.FlexGrid;
  const CellFit fit = FitOf(w);
  for (int game = 1; game <= MaxGamesPerWeek; ++game) {
    const int r = GameRowOf(game);
    // The winner scores 17 to 37 and the loser 1 to 10 below that: game 1, week 1 gives 23 against
    // 23-1-2 = 20.
    const int winner = 17 + (game * 5 + week) % 21;
    const std::string score = ScorePart(winner, winner - 1 - (game + week) % 10);
    g.SetTextMatrix(r, WinnerColumn, WinnerText(g.TextMatrix(r, winnerSide(game)), score, fit));
  }
  const CellText cell = [&g](int r, int c) { return g.TextMatrix(r, c); };
  for (int p = 0; p < players; ++p) {
    const int c = FirstPlayerColumn + p;
    // Each player is scored from the winner cells written just above, so the winners must go in
    // first.
    const int teams = WeekTeams(cell, c);
    const int points = WeekPoints(cell, c);
    // The week score text is sized by the template that LayLargestWeek measured.
    g.SetTextMatrix(WeekScoreRow, c, WeekScoreText(teams, points, static_cast<int>(w.WeekScoreTemplate.size())));
    g.SetTextMatrix(YtdRow, c, YtdText(teams, points, fit));
  }
}

void SetLargestWeekTieBreaker(FrmVandreth& w, int players, int week) {
  vb::FlexGrid& g = w.FlexGrid;
  // Week 17 gives a final score of 17+3 = 20 to 10+3 = 13.
  g.SetTextMatrix(TieBreakerRow, WinnerColumn, TieBreakerScoreText(17 + week % 14, 10 + week % 7));
  for (int p = 0; p < players; ++p)
    g.SetTextMatrix(TieBreakerRow, FirstPlayerColumn + p, std::to_string(20 + (p * 7 + week) % 40));
}

}  // namespace vd::bench
