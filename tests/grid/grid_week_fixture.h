#pragma once
// A shown main window over a real season of three weeks, week 3 in the grid with five games, three players with
// picks, and the players' earlier weeks saved in WeekTotals.

#include <string>
#include <vector>

#include "app/window/column_fit.h"
#include "app/window/mailbox_words.h"
#include "grid/cell_geometry.h"
#include "grid/editors_shown.h"
#include "grid/week/week_grid.h"
#include "platform/forms/constants.h"
#include "tests/store/support/season_test_support.h"

namespace vd::test {

struct StoredPlayer {
  std::string Name;
  int YtdTeams, YtdPoints;    // YTDT, YTDP
  int WeekTeams, WeekPoints;  // what week 3 stored at its last save (-1: not saved in it)
  std::string Current = "On";
};

class GridWeekTest : public vd::test::SeasonTest {
protected:
  void SetUp() override;

  // Game rows 3 to 7 (row 7 is the tie-breaker game) and the tie-breaker row's teams.
  void LayGames();
  // Writes a player's WeekTotals row through the database layer.
  void StorePlayer(const StoredPlayer& p);
  // A player column with picks, one "team:points" (or "") per game row from row 3.
  void SetPlayerColumn(int col, const std::string& name, const std::vector<std::string>& picks);
  // Players of the week from Amy's column on, without picks, each with his WeekTotals row.
  void SetUpPlayers(const std::vector<std::string>& names);
  // A pick as the pick editor writes it into Amy's column.
  std::string EditorPick(const std::string& team, const std::string& points) {
    return PickText(team, points, ColumnFit(w, Amy), PickPadding::PickEditor);
  }
  void ClickCell(int row, int col, int button = vb::vbLeftButton, int shift = 0);
  // Games "Visitor n" at "Home n" in the game rows after the five, up to the given number of games.
  void LayMoreGames(int games);
  // A key pressed while the grid has the focus, as the grid's face reports it: the key, then the character it types.
  void PressGridKey(int keyCode, int character = 0);
  // Which of the player menu's items 0 to 7 show.
  std::vector<bool> PlayerMenuShown() const;
  // A player's TieBreakerDistance of week 3 as WeekTotals holds it.
  double StoredDistance(const std::string& player);

  std::string Cell(int row, int col) const { return w.FlexGrid.TextMatrix(row, col); }
  vb::Color ForeColor(int row, int col) const {
    const vb::Color c = w.FlexGrid.CellForeColorAt(row, col);
    return c == vb::NoColor ? DefaultForeColor : c;
  }
  // The texts the header cells must hold for the given week and year-to-date values.
  std::string WeekScore(int teams, int points) const;
  std::string Ytd(int teams, int points);

  static constexpr int Amy = 3, Bob = 4, Cal = 5;
  static constexpr int TieBreakerGameRow = 7;
};

}  // namespace vd::test
