#pragma once
// The wired main window over a real season whose weeks a test saves through the week store: each player's week
// result shown in the grid as the scoring shows it, his picks, and the tie-breaker distance stored as the
// standings store it. Readers of the totals list and of the Stats window.

#include <string>
#include <utility>
#include <vector>

#include "app/window/options_window.h"
#include "grid/week/week_grid_layout.h"
#include "tests/store/support/season_test_support.h"
#include "tests/totals/totals_fixture.h"  // ListRow, B, Unset

namespace vd {
class FrmStats;
}

namespace vd::test {

struct PlayerWeek {
  PlayerWeek(std::string player, int points, int teams, float distance = NoTieBreaker,
             std::vector<std::string> picks = {})
      : Player(std::move(player)), Points(points), Teams(teams), Distance(distance), Picks(std::move(picks)) {}
  std::string Player;
  int Points = 0;
  int Teams = 0;
  float Distance = NoTieBreaker;
  std::vector<std::string> Picks;  // game by game; "" picks nothing
};

using Game = std::pair<std::string, std::string>;  // visitor, home

class StatsTest : public SeasonTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The season "Pool" of `weeks` weeks, week 1 shown, with a Teams table of these teams.
  void MakeWeeks(int weeks, const std::vector<std::string>& teams = {"Bears", "Lions"});
  // A season player without a saved week.
  void AddSeasonPlayer(const std::string& player);
  // Week n saved with the players in grid order and the games (the first one's teams make it a saved week), and
  // the tie-breaker game's teams when given.
  void SaveWeek(int week, const std::vector<PlayerWeek>& players, const std::vector<Game>& games = {{"Bears", "Lions"}},
                const Game& tieBreaker = {});
  // Players "<prefix>00", "<prefix>01", ... with points falling one by one from `topPoints`.
  static std::vector<PlayerWeek> Entrants(const std::string& prefix, int players, int topPoints, int teams = 5);

  // Tools > Stats > Players > All Players, or the player's item, as the user chooses it.
  void ChooseAllPlayerStats();
  void ChoosePlayerStats(const std::string& player);
  // Tools > Stats > Season...
  void ChooseSeasonStats();
  FrmStats* StatsWindow() const;
  std::vector<std::string> StatsLines() const;

  std::vector<ListRow> Rows() const;
  // The player's StatsBlock in the list without its blank rows: his name row and the five rows after it.
  std::vector<ListRow> BlockOf(const std::string& player) const;
  void OpenReport(int slot);

private:
  std::vector<int> reportSlots_;
};

}  // namespace vd::test
