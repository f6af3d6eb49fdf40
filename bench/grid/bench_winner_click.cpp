// A Click Winners click at the largest week of the largest season: 17 games and 100 players in week 17, every pick
// recoloured and every player's week and year-to-date cells recomputed against a real season file, and shown on the
// real Qt host. Also each game's winner clicked in turn, as the user marks a week's results one game after another,
// at a season whose 16 other weeks are finished.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/window/mailbox_words.h"
#include "app/window/main_window.h"
#include "app/main_window_wiring.h"
#include "bench/support/bench_app.h"
#include "bench/support/largest_season.h"
#include "bench/support/largest_week.h"
#include "grid/week/week_grid.h"
#include "platform/dao/dao.h"
#include "platform/forms/constants.h"
#include "store/season_schema.h"
#include "store/season_tables.h"
#include "store/week_store.h"
#include "tests/support/real_input.h"

namespace {

using namespace vb::dao;

constexpr int Players = vd::bench::LargestPlayerCount;
constexpr int Weeks = vd::bench::SeasonWeeks;

Database MakeSeason(const std::filesystem::path& dir) {
  Database db = DBEngine::CreateDatabase((dir / "Bench.vdr").string(), dbLangGeneral, dbEncrypt);
  vd::CreateWeekTotals(db);
  for (int week = 2; week <= Weeks; ++week) vd::AddWeekTotalsColumns(db, week);
  vd::bench::StoreLargestWeekPlayers(db, Players);
  return db;
}

void BM_WinnerClick(benchmark::State& state) {
  vd::bench::EnsureQtApplication();
  vd::bench::InstantQtHost host;
  vb::SetHost(&host);
  std::string pattern = (std::filesystem::temp_directory_path() / "bench_winner_XXXXXX").string();
  const std::filesystem::path dir = ::mkdtemp(pattern.data());
  {
    vd::FrmVandreth w;
    vd::WireMainWindow(w);
    w.SeasonDb = std::make_unique<Database>(MakeSeason(dir));
    for (int week = 1; week <= Weeks; ++week) w.CmbWeek.AddItem(vd::WeekListText(week));
    vd::SetFlagWord(w, vd::WeekChangeGuard);
    w.CmbWeek.SetListIndex(Weeks - 1);
    vd::SetFlagWord(w, "");
    vd::bench::LayLargestWeek(w, Players);
    w.Show();
    w.OptSelect(1).SetValue(true);
    int side = vd::VisitorColumn;
    for (auto _ : state) {
      w.FlexGrid.UserMouseDown(vd::FirstGameRow, side, vb::vbLeftButton, 0);
      side = side == vd::VisitorColumn ? vd::HomeColumn : vd::VisitorColumn;
    }
    benchmark::DoNotOptimize(w.FlexGrid.TextMatrix(vd::YtdRow, vd::FirstPlayerColumn));
    w.SeasonDb.reset();
  }
  vb::SetHost(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WinnerClick)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void ClickWinner(vd::FrmVandreth& w, int game) {
  vb::test::ClickCell(w.FlexGrid, vd::GameRowOf(game), vd::bench::DecidedSide(game, Weeks));
}

// One iteration a click, games 1 to 17 in turn (a run is one week of them); the week is loaded again without winners
// before game 1, and the window's text widths are cold before every click, as they are when the user comes back to the
// grid.
void BM_WinnerClickEachGame(benchmark::State& state) {
  vd::bench::LargestSeason season(vd::bench::SeasonContent::FullWeeks);
  vd::FrmVandreth& w = season.W();
  int game = vd::MaxGamesPerWeek;
  for (auto _ : state) {
    state.PauseTiming();
    if (game == vd::MaxGamesPerWeek) {
      w.SetWeekDirty(0);
      w.store().SaveLoadWeek(vd::SaveLoadMode::LoadShownWeek);
      w.OptSelect(1).SetValue(true);  // the load leaves neither mode on
      game = 0;
    }
    ++game;
    season.ColdTextWidths();
    vb::test::RunEvents();
    state.ResumeTiming();
    ClickWinner(w, game);
  }
  for (int marked = 1; marked <= game; ++marked)
    if (w.FlexGrid.TextMatrix(vd::GameRowOf(marked), vd::WinnerColumn).empty())
      return state.SkipWithError("a click marked no winner");
}
BENCHMARK(BM_WinnerClickEachGame)->Unit(benchmark::kMillisecond)->Iterations(vd::MaxGamesPerWeek);

}  // namespace
