#pragma once
// The wired main window shown over a real season of three weeks, week 2 loaded in the grid with two games. A test
// writes the season's players into WeekTotals and their week fields, then loads the week as the program does.

#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "grid/week/week_grid_layout.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {

struct SeasonPlayer {
  std::string Name;
  bool InWeek = false;    // a player of the shown week: 'On' with a field in its table
  int YtdTeams = 0, YtdPoints = 0;
  std::string YtdColumn = "YTD";
  int Weeks = 0;          // Wks
  int WeekTeams = -1, WeekPoints = -1;  // the shown week's columns
};

class PlayersTest : public vd::test::SeasonTest {
protected:
  static constexpr int ShownWeekNumber = 2;
  static constexpr const char* ShownTable = "Week2";

  void SetUp() override;

  void StorePlayers(const std::vector<SeasonPlayer>& players);
  // A field of the player's name in a week table.
  void AddField(const std::string& table, const std::string& name);
  // The shown week marked as saved with games.
  void MarkShownWeekSaved();
  // The shown week loaded into the grid through the week store.
  void LoadShownWeek();
  // So many columns, from 10 on each with the grid column's look.
  void SetColumns(int cols);
  // The cursor moved as the program moves it, the cell handlers standing aside.
  void MoveQuietly(int row, int col);

  std::vector<std::string> Headers() const;  // columns 3 to the last
  std::vector<std::string> WeekPlayers() const;
  vb::Variant Totals(const std::string& player, const std::string& field);
  std::vector<std::string> Players(const std::string& where = "");  // WeekTotals' names in name order
  std::string WeekTeams() const { return "Week 2T"; }
  std::string WeekPoints() const { return "Week 2P"; }
};

}  // namespace vd::test
