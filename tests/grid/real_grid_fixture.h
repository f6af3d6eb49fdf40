#pragma once
// The started program on the season whose first week was saved with games, results and three players' picks (Ann, Bob
// and Cid in columns 3 to 5, games in rows 3 to 6), with more players or games laid into that week before the start,
// for the grid's keys and clicks through the real widgets.

#include <functional>
#include <string>
#include <vector>

#include "grid/week/week_grid_layout.h"
#include "platform/dao/dao.h"
#include "tests/app/support/saved_week_fixture.h"

namespace vd::test {

class RealGridTest : public SavedWeekTest {
protected:
  static constexpr int Ann = FirstPlayerColumn, Bob = Ann + 1, Cid = Ann + 2;

  // The saved season, `lay` writing into its file, then the start-up with the main window active.
  void StartAfter(const std::function<void(vb::dao::Database&)>& lay);
  // Players of the saved week after its three, without picks, each current with his totals row.
  static void AddPlayers(vb::dao::Database& db, const std::vector<std::string>& names);
  // A game of the saved week, in a game row.
  static void SetGame(vb::dao::Database& db, int row, const std::string& visitor, const std::string& home);

  std::string Cell(int row, int col) const { return w.FlexGrid.TextMatrix(row, col); }
  // The players' names in column order.
  std::vector<std::string> ShownPlayers() const;
  int ColumnOf(const std::string& player) const;
  // The last player column that the grid's window shows whole.
  int LastWholeColumn() const;
};

}  // namespace vd::test
