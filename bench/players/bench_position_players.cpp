// Position Players By > Points at the largest season (100 players in week 17) with SavePosition on: the query, the
// moves of every column and the week table's fields put in the new order. Each round starts from the columns and
// fields in name order, so the fields really move.
#include <benchmark/benchmark.h>

#include "app/window/main_window.h"
#include "app/window/options_window.h"
#include "bench/support/largest_season.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "store/player_order.h"
#include "store/season_schema.h"
#include "store/week_store.h"

namespace {

void BM_PositionByPoints(benchmark::State& state) {
  vd::bench::LargestSeason season;
  vd::FrmVandreth& w = season.W();
  w.options().Box(vd::OptionBox::SavePosition).SetValue(vb::vbChecked);
  w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek);
  for (auto _ : state) {
    state.PauseTiming();
    w.MnuOrder_Click(vd::OrderZToA);
    state.ResumeTiming();
    w.MnuOrder_Click(vd::OrderPoints);
  }
  if (w.WeekPlayerList().ListCount() != vd::bench::SeasonPlayers) state.SkipWithError("not every player placed");
  vb::dao::TableDef table = w.SeasonDb->TableDefs()[vd::WeekTableName(vd::bench::SeasonWeeks)];
  if (table.Fields()[4].Name() != w.FlexGrid.TextMatrix(vd::HeaderRow, vd::FirstPlayerColumn))
    state.SkipWithError("the fields do not follow the columns");
}
BENCHMARK(BM_PositionByPoints)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
