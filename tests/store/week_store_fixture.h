#pragma once
// A season of two weeks shown in a set-up main window, with helpers that fill the grid as the editors would.

#include <memory>
#include <string>
#include <vector>

#include "app/window/totals_list_fill.h"
#include "grid/week/week_grid.h"
#include "store/week_store.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {

// The totals list as the week store reaches it, through the window: a refill is counted and ends with the normal
// pointer, as the list's own fill does.
class TotalsStandIn : public TotalsListFill {
public:
  void FillTotalsList(TotalsListKindValue& Kind) override;
  int Fills = 0;
};

class WeekStoreTest : public SeasonTest {
protected:
  void SetUp() override;

  // A player of the season who plays the week: his WeekTotals row (made when missing), his field in the week's
  // table and the next free grid column, as the player commands leave them.
  void AddPlayer(const std::string& name, int week = 1);
  void AddWeekField(int week, const std::string& name);
  int ColumnOf(const std::string& name) const;

  void SetGame(int game, const std::string& visitor, const std::string& home);
  // Form (b) of a winner, with both scores.
  void SetWinner(int game, const std::string& team, int winnerScore, int loserScore);
  void SetPick(const std::string& player, int game, const std::string& team, int points);
  void SetGuess(const std::string& player, int guess);
  // Each player's week and year-to-date cells from his picks, as the scoring shows them before the first save.
  void ScorePlayers();

  // Four games, three of them decided, a tie-breaker result, and three players with picks and guesses.
  void FillWeek();
  // Every cell of rows 1 to 20 and every player header emptied, the pick colours reset.
  void ClearGrid();

  std::vector<std::vector<std::string>> GridTexts() const;
  std::vector<std::vector<vb::Color>> PickColors() const;
  // Every value of a table, row by row, as text; for comparing the database before and after.
  std::vector<std::string> Dump(const std::string& table);
  vb::Variant Cell(const std::string& table, int record, const std::string& field);
  vb::Variant Totals(const std::string& player, const std::string& field);

  CellFit Fit(int c);
  WeekStore& Store() { return weekStore; }

  WeekStore weekStore{w};
  std::shared_ptr<TotalsStandIn> totals = std::make_shared<TotalsStandIn>();
};

}  // namespace vd::test
