#include "bench/support/largest_week.h"

#include "app/window/main_window.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "store/season_schema.h"

namespace vd::bench {

std::string BenchPlayerName(int i) { return "Player " + std::to_string(i); }

void StoreLargestWeekPlayers(vb::dao::Database& db, int players) {
  db.BeginTrans();
  vb::dao::Recordset rows = db.OpenRecordset(std::string(WeekTotalsTable), vb::dao::dbOpenTable);
  for (int p = 0; p < players; ++p) {
    rows.AddNew();
    rows.Fields(PlayerField).SetValue(BenchPlayerName(p));
    rows.Fields(CurrentField).SetValue(CurrentOn);
    rows.Fields(YtdTeamsField).SetValue(20 + p % 7);
    rows.Fields(YtdPointsField).SetValue(150 + p);
    rows.Update();
  }
  db.CommitTrans();
}

int PickedSide(int player, int game) { return (player + game) % 2 == 0 ? VisitorColumn : HomeColumn; }

void LayLargestWeek(FrmVandreth& w, int players, int first) {
  vb::FlexGrid& g = w.FlexGrid;
  g.SetCols(FirstPlayerColumn + players);
  w.SetUpWindow();
  w.SetUpWeekGrid();
  w.MeasureWeekScoreTemplate();
  for (int game = 1; game <= MaxGamesPerWeek; ++game) {
    const int row = GameRowOf(game);
    g.SetTextMatrix(row, VisitorColumn, "Visitor " + std::to_string(game));
    g.SetTextMatrix(row, HomeColumn, "Home " + std::to_string(game));
  }
  const CellFit fit{[&w](const std::string& s) { return w.MeasureText(s); }, StandardColumnWidth};
  for (int p = 0; p < players; ++p) {
    const int col = FirstPlayerColumn + p;
    g.SetTextMatrix(HeaderRow, col, BenchPlayerName(first + p));
    for (int game = 1; game <= MaxGamesPerWeek; ++game) {
      const int row = GameRowOf(game);
      g.SetTextMatrix(row, col, PickText(g.TextMatrix(row, PickedSide(p, game)), std::to_string(game), fit));
    }
  }
}

}  // namespace vd::bench
